#pragma once
// What screen readers hear of a combo box. On Linux Qt names a combo box by
// its current value and leaves what it is for to label relations, so Orca
// reads "fest, combo box" four times in a row. Once installed, every combo box
// is named by its accessible name (or its buddy label), its value stays its
// value, and its popup list is named like the combo box when it has no name
// of its own; a combo box with neither name nor label is read as before.

namespace dw {

// Installs the accessibility factory; calling it again changes nothing. It
// takes effect for combo boxes that no screen reader or test has asked about
// yet, so it belongs before the first window is built.
void InstallAccessibleComboBoxes();

} // namespace dw
