#pragma once

#include <QTest>
#include <QWidget>

// Types text one character at a time, accented letters included (QTest::keyClicks asserts on
// anything outside ASCII).
inline void digita(QWidget* campo, const QString& testo)
{
    for (const QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, campo, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
