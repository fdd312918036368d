#pragma once
// Marks as a person would set them for a resizable window, from where each
// gadget stands in the area of its parent (the window, or its container).
#include "model/form.h"

#include <array>
#include <utility>
#include <vector>

namespace dw {

// A suggestion for every record, in list order, whatever marks it has now:
// - a gadget at least half as wide as its area follows with its width; another
//   keeps to the nearer side: x follows when it is nearer the right edge. A row
//   of small gadgets side by side (the same y and height, at most 20 pixels
//   apart) keeps to the side its whole row is nearer, so the row stays whole;
// - the same vertically, a column of small gadgets (the same x and width) as one;
// - of two wide gadgets side by side (or tall ones one above the other) the
//   second moves instead of growing into the first;
// - a small text just left of another gadget (at most 20 pixels) names it and
//   moves with it: y as that gadget's y, x when that gadget's x follows;
// - a gadget a splitter places gets none: the splitter places it; nor does one
//   whose marks cannot move it (MarksCanMove).
// A form that carries the designer's own locks gets exactly those, by name,
// and nothing for the gadgets they do not name. Either way gadgets of one name
// get one set: what is marked for each of them.
std::vector<Marks> SuggestMarks(const Form& form);

// Rows of the form's records, each with the marks suggested for it.
using SuggestedRows = std::vector<std::pair<qsizetype, Marks>>;

// The rows that take a suggestion, each with its marks: those with no mark
// yet (all four 0, no kind) whose suggestion marks anything; the others keep
// theirs, a hand-edited number too.
SuggestedRows SuggestionsToTake(const Form& form);

// Puts the suggestion onto every record that has no mark yet; records with
// any keep theirs. Gives how many records took a suggestion with
// at least one mark.
qsizetype ApplySuggestedMarks(Form& form);

} // namespace dw
