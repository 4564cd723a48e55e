#include "ui/qt_views.h"

#include <QGuiApplication>

#include "ui/keyboard_form.h"
#include "ui/score_form.h"
#include "ui/toolbar.h"

namespace tavlo {

void QtViews::ShowInstrumentList() {
    if (toolbar_ != nullptr) toolbar_->ShowInstrumentList();
}

void QtViews::ShowTuningList() {
    if (toolbar_ != nullptr) toolbar_->ShowTuningList();
}

void QtViews::ShowCapoList() {
    if (toolbar_ != nullptr) toolbar_->ShowCapoList();
}

void QtViews::ShowInstrumentMIDIPatch() {
    if (toolbar_ != nullptr) toolbar_->ShowInstrumentMIDIPatch();
}

// Qt stacks override pointers; the core only switches between two states.
void QtViews::SetBusyPointer(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtViews::UpdateKeyboardFingering() {
    if (keyboard_ != nullptr) keyboard_->UpdateKeyboardFingering();
}

void QtViews::UpdateKeyboard() {
    if (keyboard_ != nullptr) keyboard_->UpdateKeyboard();
}

void QtViews::UpdateNotation() {
    if (score_ != nullptr) score_->UpdateNotation();
}

}  // namespace tavlo
