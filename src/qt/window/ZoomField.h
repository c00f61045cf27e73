#pragma once
// The zoom box's typing rule.
class QComboBox;

// Lets at most three digits be typed into the editable combo, however they
// arrive: keys, an input method or a paste. A text the window itself puts
// there, such as "125%" or "cela slika", stands as it is, Return included,
// until the user edits it; an edit that leaves anything but digits is undone.
void LimitZoomTyping(QComboBox* combo);
