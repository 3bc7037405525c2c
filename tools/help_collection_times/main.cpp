// SPDX-FileCopyrightText: 2026 Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Sets every time that a help collection made by qhelpgenerator records to the one given: when
// the collection was made, when a help file was last registered into it, and when each help file
// registered in it was last changed. The collection is then rewritten whole, so that the same
// contents give the same bytes. The help viewer opens the collection read-only and reads none of
// these times.
//   kelmora-help-collection-times <collection.qhc> <seconds since 1970>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstdio>

namespace {

// Runs the statement with the values bound in order; false, with a message, when it fails.
bool Run(QSqlDatabase& database, const QString& statement, const QVariantList& values = {}) {
    QSqlQuery query(database);
    if (!query.prepare(statement)) {
        std::fprintf(stderr, "kelmora-help-collection-times: %s\n",
                     qPrintable(query.lastError().text()));
        return false;
    }
    for (const QVariant& value : values) query.addBindValue(value);
    if (!query.exec()) {
        std::fprintf(stderr, "kelmora-help-collection-times: %s\n",
                     qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool SetTimes(QSqlDatabase& database, const QDateTime& time) {
    // As qhelpgenerator writes them: the creation as seconds, the last registration with
    // milliseconds and a help file's change without.
    return Run(database,
               QStringLiteral("UPDATE SettingsTable SET Value = ? WHERE Key = 'CreationTime'"),
               {time.toSecsSinceEpoch()}) &&
           Run(database,
               QStringLiteral("UPDATE SettingsTable SET Value = ? WHERE Key = 'LastRegisterTime'"),
               {time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))}) &&
           Run(database, QStringLiteral("UPDATE TimeStampTable SET TimeStamp = ?"),
               {time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))}) &&
           Run(database, QStringLiteral("VACUUM"));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const qint64 seconds = arguments.size() == 3 ? arguments[2].toLongLong(&isNumber) : 0;
    if (!isNumber) {
        std::fprintf(stderr, "usage: kelmora-help-collection-times <collection.qhc> <seconds>\n");
        return 2;
    }
    const QString path = arguments[1];
    if (!QFileInfo(path).isFile()) {
        std::fprintf(stderr, "kelmora-help-collection-times: no collection %s\n", qPrintable(path));
        return 1;
    }
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(path);
        if (!database.open()) {
            std::fprintf(stderr, "kelmora-help-collection-times: %s\n",
                         qPrintable(database.lastError().text()));
            return 1;
        }
        done = SetTimes(database, QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC));
        database.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    return done ? 0 : 1;
}
