#include "app/applicazione.h"
#include "app/messaggi.h"
#include "supporto/serviziprova.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

// The safety net of the event loop: a handler that throws is reported, and the program goes on.
class TestRete : public QObject
{
    Q_OBJECT
private slots:
    void eccezioneNelGestoreSegnalataEIlProgrammaProsegue();
};

namespace {

class Difettoso : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent*) override
    {
        throw std::runtime_error("indice oltre la fine");
    }
    void keyPressEvent(QKeyEvent*) override { throw 42; }
};

} // namespace

void TestRete::eccezioneNelGestoreSegnalataEIlProgrammaProsegue()
{
    ServiziDiProva servizi;
    Difettoso finestra;
    finestra.resize(200, 100);
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));

    QTest::mouseClick(&finestra, Qt::LeftButton);
    QTest::keyClick(&finestra, Qt::Key_A);
    // From inside the running event loop, as a button's handler would throw.
    bool dopo = false;
    QTimer::singleShot(0, [] { throw std::logic_error("stato non previsto"); });
    QTimer::singleShot(10, [&dopo] { dopo = true; });
    QTRY_VERIFY(dopo);

    QCOMPARE(servizi.testi(),
        (QStringList { kMsgErroreImprevisto.arg(QStringLiteral("indice oltre la fine")),
            kMsgErroreImprevisto.arg(QStringLiteral("errore sconosciuto")),
            kMsgErroreImprevisto.arg(QStringLiteral("stato non previsto")) }));
    for (const ServiziDiProva::Avviso& a : servizi.avvisi)
        QCOMPARE(a.tipo, ServiziDiProva::Tipo::Errore);
    QVERIFY(finestra.isVisible());
}

int main(int argc, char** argv)
{
    Applicazione app(argc, argv); // the program's own application object, net included
    TestRete prova;
    return QTest::qExec(&prova, argc, argv);
}

#include "test_rete.moc"
