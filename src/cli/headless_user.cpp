/*
 * Counts each message box it is asked to show and writes that text as one flushed line on the
 * errors stream.
 */
#include "cli/headless_user.h"

namespace dw {

void HeadlessUser::showMessage(const QString& /*title*/, const QString& text) {
    ++messages_;
    tell(text);
}

void HeadlessUser::tell(const QString& text) {
    std::fputs(("dehnwerk: " + text + u'\n').toUtf8().constData(), errors_);
    std::fflush(errors_);
}

} // namespace dw
