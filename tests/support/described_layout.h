// SPDX-License-Identifier: MIT
#pragma once
#include <vector>
#include <QFile>
#include <QStringList>
#include <QtTest>
#include "U_Tarnwick2.h"

// The window as described (tests/data/described_layout.tsv, which the real-window tests read too), not the
// stored layout under test.
struct DescribedControl {
    QString Name, Kind;
    int Left = 0, Top = 0, Width = 0, Height = 0;     // a label sizes itself: only its left and top are kept
    QString Text, Face;
    int Pixels = 0;
    TFontStyles Style = 0;
    int TabOrder = -1;                                // -1: no tab stop
};

struct DescribedWindow {
    DescribedControl Form;                            // its width and height are the client area's
    std::vector<DescribedControl> Controls;           // in creation order
};

inline const DescribedWindow& Described()
{
    static const DescribedWindow window = [] {
        DescribedWindow w;
        QFile file(QStringLiteral(TEST_DATA_DIR "/described_layout.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("the described layout is missing");
        bool header = true;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).chopped(1);
            if (line.startsWith('#'))
                continue;
            if (header) {
                header = false;
                continue;
            }
            const QStringList f = line.split('\t');
            if (f.size() != 11)
                qFatal("a described control without its 11 fields: %s", qPrintable(line));
            const QString style = f[9];
            DescribedControl c{f[0], f[1], f[2].toInt(), f[3].toInt(), f[4].toInt(), f[5].toInt(),
                               f[6] == "<CreditText>" ? QString(CreditText) : f[6], f[7], f[8].toInt(),
                               style == "bold" ? TFontStyles(fsBold) : style == "underline" ? TFontStyles(fsUnderline) : 0,
                               f[10].isEmpty() ? -1 : f[10].toInt()};
            if (w.Form.Name.isEmpty())
                w.Form = c;
            else
                w.Controls.push_back(c);
        }
        return w;
    }();
    return window;
}
