// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of Zenvale carries the program's icon of its own: the test sets no application
// icon, so a window that relies on one shows the toolkit's generic icon here.

#include <QDir>
#include <QInputDialog>
#include <QtTest>

#include "frmData.h"
#include "frmSetup.h"
#include "frmVer.h"
#include "help_viewer.h"
#include "look.h"
#include "player_name.h"
#include "qt_platform.h"
#include "settings_store.h"
#include "table_rig.h"

using namespace zenvale;
using namespace zenvale::testing;

class WindowIconsTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowCarriesTheProgramIcon() {
        const QImage program = look::programIcon().pixmap(32).toImage();
        QVERIFY(!program.isNull());
        QVERIFY(QApplication::windowIcon().isNull());

        TableRig rig;
        GameState st;
        records::SettingsStore store(QDir(QDir::tempPath()).filePath(QStringLiteral("zenvale-icons-test.conf")));
        frmSetup setup(st, store);
        frmData data;
        frmVer version(&rig.disp());
        HelpViewer help(&rig.disp());
        const auto nameDialog = makeNameDialog(&rig.title, greetingPrompt(), greetingTitle(), kDefaultName);
        const QList<QWidget*> windows{&rig.title, &rig.disp(), &rig.info(), &rig.score(),
                                      &rig.hand(), &setup,     &data,       &version,
                                      &help,       static_cast<QWidget*>(nameDialog.get())};
        for (QWidget* w : windows) {
            QVERIFY2(w->isWindow(), w->metaObject()->className());
            QVERIFY2(w->windowIcon().pixmap(32).toImage() == program, w->metaObject()->className());
        }
    }
};

QTEST_MAIN(WindowIconsTest)
#include "window_icons_test.moc"
