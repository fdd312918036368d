#pragma once
// A large form made up for tests of work that takes long: buttons strewn over
// the window at random, the same ones for the same seed, so crowded that most
// of them overlap others.
#include <QByteArray>
#include <QString>

#include <random>

namespace dw::test {

// A 5.22 form of a 1200 x 900 window holding this many buttons Gadget_0, Gadget_1, ...
inline QByteArray StrewnForm(int gadgets, unsigned seed = 42) {
    QByteArray text = "; Form Designer for Purebasic - 5.22\r\n"
                      "Procedure OpenWindow_0(x = 0, y = 0, width = 1200, height = 900)\r\n"
                      "  Window_0 = OpenWindow(#PB_Any, x, y, width, height, \"\", #PB_Window_SystemMenu | #PB_Window_SizeGadget)\r\n";
    std::mt19937 random(seed);
    for (int i = 0; i < gadgets; ++i) {
        const unsigned x = random() % 1200, y = random() % 900, w = 10 + random() % 300, h = 10 + random() % 100;
        text += QStringLiteral("  Gadget_%1 = ButtonGadget(#PB_Any, %2, %3, %4, %5, \"\")\r\n")
                    .arg(i).arg(x).arg(y).arg(w).arg(h).toUtf8();
    }
    return text + "EndProcedure\r\n";
}

} // namespace dw::test
