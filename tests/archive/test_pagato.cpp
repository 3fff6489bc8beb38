/*
 * Checks the mapping between the Pagato text field and a checkbox state: Pagato::spunta reads a
 * field as ticked, cleared or no value, and Pagato::campo writes a state back.
 */
#include "archive/pagato.h"

#include <QTest>

// The Pagato field and the tick of its box, both ways.
class TestPagato : public QObject
{
    Q_OBJECT
private slots:
    void spunta_data();
    void spunta();
    void andataERitorno();
};

void TestPagato::spunta_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("atteso"); // 1 ticked, 0 cleared, -1 left as it was
    QTest::newRow("Sì") << QStringLiteral("Sì") << 1;
    QTest::newRow("No") << QStringLiteral("No") << 0;
    // Only the exact texts Sì and No give a value; any change of case, accent or blanks gives
    // none.
    QTest::newRow("vuoto") << QString() << -1;
    QTest::newRow("senza accento") << QStringLiteral("Si") << -1;
    QTest::newRow("minuscolo") << QStringLiteral("sì") << -1;
    QTest::newRow("maiuscolo") << QStringLiteral("NO") << -1;
    QTest::newRow("blank in coda") << QStringLiteral("Sì ") << -1;
    QTest::newRow("blank in testa") << QStringLiteral(" No") << -1;
    QTest::newRow("altro") << QStringLiteral("X") << -1;
}

void TestPagato::spunta()
{
    QFETCH(QString, campo);
    QFETCH(int, atteso);
    const std::optional<bool> s = Pagato::spunta(campo);
    // An empty optional is folded into -1, so all three outcomes fit one int column.
    QCOMPARE(s.has_value() ? int(*s) : -1, atteso);
}

void TestPagato::andataERitorno()
{
    QCOMPARE(Pagato::campo(true), QStringLiteral("Sì"));
    QCOMPARE(Pagato::campo(false), QStringLiteral("No"));
    QCOMPARE(Pagato::spunta(Pagato::campo(true)), std::optional<bool>(true));
    QCOMPARE(Pagato::spunta(Pagato::campo(false)), std::optional<bool>(false));
}

QTEST_GUILESS_MAIN(TestPagato)
#include "test_pagato.moc"
