// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/workshop_menu.h"

#include <QAction>

#include "ui/chord_workshop_form.h"
#include "ui/toolbar.h"
#include "ui/workshop_form.h"

namespace tavlo {

void ConnectWorkshopMenus(Tavlo& tavlo, Toolbar& toolbar) {
    const ToolbarMenu& menu = toolbar.Menu();
    menu.instrumentsWorkshop->setEnabled(true);
    menu.chordsWorkshop->setEnabled(true);
    // With the toolbar as context object, the connection is dropped when the toolbar is destroyed;
    // tavlo is captured by reference and must stay alive as long.
    QObject::connect(menu.instrumentsWorkshop, &QAction::triggered, &toolbar, [&tavlo, &toolbar] {
        // Built on the stack with the toolbar as parent, so the form is destroyed once exec
        // returns.
        WorkshopForm form(tavlo, &toolbar);
        form.exec();
    });
    QObject::connect(menu.chordsWorkshop, &QAction::triggered, &toolbar, [&tavlo, &toolbar] {
        ChordWorkshopForm form(tavlo, &toolbar);
        form.exec();
    });
}

}  // namespace tavlo
