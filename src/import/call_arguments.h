#pragma once
// The arguments of one call in a form line, cut as the target language reads them.
#include <QByteArrayView>
#include <vector>

namespace dw {

// The arguments of the call whose "(" stands at open, up to its closing
// parenthesis: cut at the commas that stand outside parentheses and strings.
std::vector<QByteArrayView> CallArguments(QByteArrayView line, qsizetype open);

} // namespace dw
