// A second workstation entering payments, for the tests: each payment is a whole user action of
// its own (open the database, record, close), as the program does.
//
//   pagatore CARTELLA aggiungi POSIZIONE N CENTESIMI   records N payments of CENTESIMI each;
//                                                      prints how many were accepted
//   pagatore CARTELLA sospeso N                        writes N payments in one transaction,
//                                                      prints "pronto" and waits to be killed
// Exit status: 0 done, 1 a database or archive error (the reason on stderr), 2 wrong arguments.
#include "pagamenti/database.h"
#include "pagamenti/pagamenti.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const QString cartella = a[1] + u'/';
    try {
        if (a[2] == QLatin1String("aggiungi") && a.size() == 6) {
            int accettati = 0;
            for (int i = 0; i < a[4].toInt(); ++i) {
                Database db(cartella);
                Pagamenti::Pagamento p;
                p.data = QDate(2026, 1, 10);
                p.centesimi = a[5].toLongLong();
                p.nota = QStringLiteral("%1 %2").arg(QCoreApplication::applicationPid()).arg(i);
                if (Pagamenti::Registro(db)
                        .registra(cartella, a[3].toLongLong(), p, QDate(2026, 3, 15))
                        .rifiuto.isEmpty())
                    ++accettati;
            }
            std::printf("%d\n", accettati);
            return 0;
        }
        if (a[2] == QLatin1String("sospeso") && a.size() == 4) {
            Database db(cartella);
            db.inTransazione([&] {
                // Enough rows to spill out of SQLite's page cache into the file itself.
                QSqlQuery q = db.prepara(
                    QStringLiteral("INSERT INTO pagamenti (posizione, data, centesimi, modo, nota) "
                                   "VALUES (1, '2026-01-10', 1, 'Contanti', ?)"));
                for (int i = 0; i < a[3].toInt(); ++i) {
                    q.addBindValue(QString(100, u'x') + QString::number(i));
                    Database::esegui(q);
                }
                std::printf("pronto\n");
                std::fflush(stdout);
                for (;;)
                    QThread::sleep(1);
            });
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 2;
}
