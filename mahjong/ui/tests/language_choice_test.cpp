// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the windows speak: the desktop's locale, overridden by the stored setting,
// overridden by --lang; and the settings menu's language question storing its answer.

#include "language_choice.h"

#include <QInputDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "frmSetup.h"
#include "settings_store.h"
#include "state.h"

using namespace zenvale;

Q_DECLARE_METATYPE(zenvale::Language)

class LanguageChoiceTest : public QObject {
    Q_OBJECT
  private slots:
    void choice_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<Language>("expected");
        const Language ja = Language::Japanese;
        const Language en = Language::English;
        // The locale alone decides when neither the setting nor --lang says anything.
        struct LocaleCase {
            const char* name;
            Language language;
        };
        const LocaleCase locales[] = {{"ja_JP.UTF-8", ja}, {"ja", ja},         {"en_US.UTF-8", en},
                                      {"de_DE.UTF-8", en}, {"de_DE@euro", en}, {"C", ja},
                                      {"C.UTF-8", ja},     {"POSIX", ja},      {"", ja}};
        const char* const settings[] = {"", "ja", "en", "fr"};  // fr: an unknown value counts as none
        const char* const options[] = {"", "ja", "en"};
        for (const LocaleCase& l : locales)
            for (const char* s : settings)
                for (const char* o : options) {
                    Language expected = l.language;
                    if (QByteArray(s) == "ja") expected = ja;
                    if (QByteArray(s) == "en") expected = en;
                    if (QByteArray(o) == "ja") expected = ja;
                    if (QByteArray(o) == "en") expected = en;
                    QTest::addRow("locale '%s', setting '%s', --lang '%s'", l.name, s, o)
                        << QString::fromLatin1(l.name) << QString::fromLatin1(s) << QString::fromLatin1(o)
                        << expected;
                }
    }

    void choice() {
        QFETCH(QString, locale);
        QFETCH(QString, setting);
        QFETCH(QString, commandLine);
        QFETCH(Language, expected);
        QCOMPARE(chooseLanguage(locale.toStdString(), setting.toStdString(), commandLine.toStdString()),
                 expected);
    }

    // LC_ALL wins over LC_MESSAGES, which wins over LANG; an empty variable counts as unset.
    void localeFromEnvironment() {
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "de_DE.UTF-8");
        qputenv("LANG", "ja_JP.UTF-8");
        QCOMPARE(QByteArray(messagesLocale().data()), QByteArray("de_DE.UTF-8"));
        qputenv("LC_ALL", "C");
        QCOMPARE(QByteArray(messagesLocale().data()), QByteArray("C"));
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        QCOMPARE(QByteArray(messagesLocale().data()), QByteArray("ja_JP.UTF-8"));
        qunsetenv("LANG");
        QVERIFY(messagesLocale().empty());
    }

    // The settings menu's button asks with the stored choice and stores the answer; a cancel
    // stores nothing, and "follow the desktop" removes the choice.
    void settingsMenuStoresTheChoice() {
        QTemporaryDir dir;
        records::SettingsStore store(dir.filePath(QStringLiteral("Zenvale.ini")));
        GameState st;
        frmSetup menu(st, store);
        QStringList askedWith;
        std::optional<QString> answer = QStringLiteral("en");
        menu.askLanguage = [&](const QString& current) {
            askedWith << current;
            return answer;
        };
        menu.cmdLanguage()->click();
        QCOMPARE(store.language(), QStringLiteral("en"));
        answer = std::nullopt;
        menu.cmdLanguage()->click();
        QCOMPARE(store.language(), QStringLiteral("en"));
        answer = QString();
        menu.cmdLanguage()->click();
        QVERIFY(store.language().isEmpty());
        QCOMPARE(askedWith, (QStringList{QString(), QStringLiteral("en"), QStringLiteral("en")}));
        // The button reads in both languages and stands clear of the menu's other buttons.
        QCOMPARE(menu.cmdLanguage()->text(), QStringLiteral("言語 / Language"));
        for (QPushButton* other : {menu.cmdPlayerNameSet(), menu.cmdScale()})
            QVERIFY(!menu.cmdLanguage()->geometry().intersects(other->geometry()));
    }

    // The dialog offers the three choices and starts on the stored one.
    void dialogStartsOnTheStoredChoice_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("日本語");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("English");
        QTest::newRow("desktop") << QString() << QStringLiteral("デスクトップの言語に合わせる");
    }
    void dialogStartsOnTheStoredChoice() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const auto dialog = makeLanguageDialog(nullptr, stored);
        QCOMPARE(dialog->comboBoxItems().size(), 3);
        QCOMPARE(dialog->textValue(), shown);
        QVERIFY(dialog->labelText().contains(QStringLiteral("次に起動したとき")));
    }
};

QTEST_MAIN(LanguageChoiceTest)
#include "language_choice_test.moc"
