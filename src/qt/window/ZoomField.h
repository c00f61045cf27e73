#pragma once
// The zoom box's typing rule.
class QComboBox;

// What the user puts into the editable combo, however it arrives (keys, an
// input method, a paste), keeps only its digits, and no more of them than
// make three digits in the field. Everything else edits as in any field:
// Backspace and Delete take characters out of any text, also out of "125%"
// or "cela slika" that the window put there; the window's rules apply to the
// text on Return.
void LimitZoomTyping(QComboBox* combo);
