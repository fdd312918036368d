#pragma once
#include <QString>

namespace dw {

// How reading a form file went.
enum class FormRead {
    Read,
    NotOpened,  // missing, unreadable, or no regular file
    NotAForm,   // no Form Designer header in its first lines
};

// How reading the followed form again went.
struct FormReread {
    enum class Outcome {
        Read,
        Missing,   // no file there (removed, or renamed away)
        NotAForm,  // no designer header any more
        Cut,       // ends inside a procedure: cut short, or still being written
    };
    Outcome outcome = Outcome::Read;
    QString path;
    qsizetype came = 0;  // gadgets the file has now that it had not
    qsizetype went = 0;  // gadgets it had that it has no more
};

} // namespace dw
