// SPDX-License-Identifier: GPL-3.0-or-later
// Which language Tessaro speaks: the locale, the kept setting and --lang, in that rising order;
// the setting as the language window keeps it; Qt's own dialog buttons in the language chosen.
#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "display_scale.h"
#include "frmLanguage.h"
#include "language.h"
#include "window_rig.h"

using tessaro::testing::WindowRig;

namespace tessaro {

using language::Language;

// Each private slot runs as one test; the first is driven by its _data table, and the others build
// their own settings file or window.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void commandLineThenSettingThenLocale_data();
    void commandLineThenSettingThenLocale();
    void settingIsKeptUnderSystemLanguage();
    void languageWindowKeepsTheChoiceForTheNextStart();
    void qtDialogButtonsSpeakTheLanguageChosen();
};

// Each row gives a locale and a kept setting, and `expected` gives three letters for --lang
// absent, "ja" and "en" in that order. For example, en_US with setting "ja" gives "jje": the
// setting beats the English locale, and --lang beats both.
void LanguageTest::commandLineThenSettingThenLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("setting");
    // The language for --lang absent, ja and en, as "j" or "e".
    QTest::addColumn<QString>("expected");
    const struct {
        const char* locale;
        const char* setting;
        const char* expected;
    } rows[] = {
        {"ja_JP.UTF-8", "", "jje"}, {"ja_JP.UTF-8", "ja", "jje"}, {"ja_JP.UTF-8", "en", "eje"},
        {"en_US.UTF-8", "", "eje"}, {"en_US.UTF-8", "ja", "jje"}, {"en_US.UTF-8", "en", "eje"},
        {"de_DE.UTF-8", "", "eje"}, {"de_DE.UTF-8", "ja", "jje"}, {"de_DE.UTF-8", "en", "eje"},
        {"C", "", "jje"},           {"C", "ja", "jje"},           {"C", "en", "eje"},
        {"", "", "jje"},            {"", "ja", "jje"},            {"", "en", "eje"},
        // Other spellings of a locale, and a setting that names no language.
        {"ja", "", "jje"},          {"POSIX", "", "jje"},         {"C.UTF-8", "", "jje"},
        {"en_GB", "fr", "eje"},     {"ja_JP", "fr", "jje"},
    };
    // An empty locale or setting is named "unset" or "none", so no row name has an empty part.
    for (const auto& r : rows)
        QTest::addRow("%s/%s", *r.locale ? r.locale : "unset", *r.setting ? r.setting : "none")
            << QString::fromLatin1(r.locale) << QString::fromLatin1(r.setting) << QString::fromLatin1(r.expected);
}

// The fetched strings are passed to language::choose as std::string, with the command-line value
// given as a plain C string.
void LanguageTest::commandLineThenSettingThenLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, setting);
    QFETCH(QString, expected);
    // The order here must match the letter order in `expected`, because the same index i picks the
    // command line and the letter.
    const char* commandLines[] = {"", "ja", "en"};
    for (int i = 0; i < 3; ++i) {
        const Language chosen = language::choose(locale.toStdString(), setting.toStdString(), commandLines[i]);
        // Any language other than english is counted as 'j', so this test cannot tell Japanese
        // apart from a third language.
        QCOMPARE(chosen == Language::english ? 'e' : 'j', expected[i].toLatin1());
    }
}

// The setting makes a round trip through a config file in a fresh temporary folder, read both by
// language::storedSetting and by a plain INI QSettings on the same path.
void LanguageTest::settingIsKeptUnderSystemLanguage() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tessaro.conf"));
    {
        // Each openSettings result lives only inside its block, so what it stored has left that
        // object before the file is read again through a separate QSettings.
        auto settings = display::openSettings(path);
        QCOMPARE(language::storedSetting(*settings), QString());
        language::storeSetting(*settings, QStringLiteral("en"));
    }
    // The stored value sits under the group and key System/Language in INI form.
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("System/Language")).toString(),
             QStringLiteral("en"));
    QCOMPARE(language::storedSetting(*display::openSettings(path)), QStringLiteral("en"));
    {
        auto settings = display::openSettings(path);
        language::storeSetting(*settings, QString());  // follow the desktop: no value kept
    }
    // Storing an empty string removes the key rather than keeping an empty value.
    QVERIFY(!QSettings(path, QSettings::IniFormat).contains(QStringLiteral("System/Language")));
    // A kept value that names no language, written straight into the file, reads back as empty,
    // the same as no setting at all.
    QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("System/Language"), QStringLiteral("fr"));
    QCOMPARE(language::storedSetting(*display::openSettings(path)), QString());
}

// The game menu's entry opens the window with the kept choice checked; OK keeps the new one,
// Cancel keeps nothing; the window itself does not change language before the next start.
void LanguageTest::languageWindowKeepsTheChoiceForTheNextStart() {
    // The rig's window uses Tessaro.conf in the rig's own temporary folder, so `path` is the file
    // the language window writes.
    WindowRig rig;
    const QString path = rig.folder.filePath(QStringLiteral("Tessaro.conf"));
    // The zero-delay timer is queued before the menu entry is triggered, so it fires inside the
    // modal window's own event loop. It records which option was checked on opening, clicks
    // `option`, then accepts or rejects; trigger() returns only after the window has closed.
    auto answer = [&](const char* option, bool ok, QString* checked) {
        QTimer::singleShot(0, [=] {
            auto* w = qobject_cast<frmLanguage*>(QApplication::activeModalWidget());
            if (!w) {
                qWarning("no language window open");
                return;
            }
            // If no option is checked, `*checked` keeps its previous value.
            for (auto* b : w->findChildren<QRadioButton*>())
                if (b->isChecked()) *checked = b->objectName();
            w->findChild<QRadioButton*>(QString::fromLatin1(option))->click();
            ok ? w->accept() : w->reject();
        });
        rig.action("mnuLanguage")->trigger();
    };
    QCOMPARE(rig.action("mnuLanguage")->text(), QStringLiteral("言語 / &Language..."));
    QString checked;
    answer("optEnglish", true, &checked);
    // With nothing kept yet, the window opens with the follow-the-desktop option checked.
    QCOMPARE(checked, QStringLiteral("optDesktop"));
    QCOMPARE(language::storedSetting(*display::openSettings(path)), QStringLiteral("en"));
    // The start button still reads in Japanese after English was chosen, because the choice only
    // takes effect at the next start.
    QCOMPARE(rig.text("cmdPick"), QStringLiteral("開始"));
    // Cancel keeps nothing: the window opened with English checked, and the kept setting is still
    // "en".
    answer("optJapanese", false, &checked);
    QCOMPARE(checked, QStringLiteral("optEnglish"));
    QCOMPARE(language::storedSetting(*display::openSettings(path)), QStringLiteral("en"));
    answer("optDesktop", true, &checked);
    // Choosing the desktop option removes the kept setting, which then reads back empty.
    QCOMPARE(language::storedSetting(*display::openSettings(path)), QString());
}

// For each language, the translators are installed and Qt's own Cancel button text is checked in
// that language.
void LanguageTest::qtDialogButtonsSpeakTheLanguageChosen() {
    const struct {
        Language language;
        const char* cancel;
    } rows[] = {{Language::japanese, "キャンセル"}, {Language::english, "Cancel"}};
    for (const auto& r : rows) {
        QVERIFY(language::install(*qApp, r.language));
        QCOMPARE(language::current(), r.language);
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("m"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(r.cancel));
    }
    // Japanese is installed again at the end, so the English row does not stay in effect after
    // this test.
    QVERIFY(language::install(*qApp, Language::japanese));
}

}  // namespace tessaro

// QTEST_MAIN builds the QApplication and runs every private slot of LanguageTest in order.
QTEST_MAIN(tessaro::LanguageTest)
#include "language_test.moc"
