#pragma once
// The program's messages and Yes/No questions shown as real message boxes
// over the active window.

// Installs the message boxes as the program's message and question functions.
void InstallMessageBoxes();

// The system's decimal separator for the numbers shown to the user: the
// locale's when it is one plain character, otherwise the full stop.
char SystemDecimalSeparator();
// Stores it in the run's settings; called once at start.
void UseSystemDecimalSeparator();
