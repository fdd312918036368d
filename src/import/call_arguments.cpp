#include "import/call_arguments.h"

#include <algorithm>

namespace dw {

std::vector<QByteArrayView> CallArguments(QByteArrayView line, qsizetype open) {
    std::vector<QByteArrayView> arguments;
    int depth = 0;
    bool quoted = false;  // the target language's strings know no escapes: "C:\" ends at its second quote
    qsizetype start = open + 1;
    for (qsizetype i = start; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        else if (c == ')' || (c == ',' && depth == 0)) {
            arguments.push_back(line.sliced(start, i - start));
            if (c == ')')
                return arguments;
            start = i + 1;
        }
    }
    arguments.push_back(line.sliced(std::min(start, line.size())));  // a call that is not closed
    return arguments;
}

} // namespace dw
