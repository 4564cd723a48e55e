// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_views.h"

#include <QGuiApplication>

#include "ui/diagram_form.h"
#include "ui/fingerboard_form.h"
#include "ui/keyboard_form.h"
#include "ui/score_form.h"
#include "ui/toolbar.h"
#include "ui/voicings_form.h"

namespace tavlo {

void QtViews::ShowInstrumentList() {
    // Each forward checks its window first, so calls made before the matching setter are dropped.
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
    // busy_ records whether this object has pushed a cursor: true, true, false pushes one wait
    // cursor and restores one, leaving Qt's stack balanced.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        // Pops the top of Qt's stack; NormalPointer pushes and pops its own pointer in pairs, so
        // the wait cursor is on top again here.
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtViews::UpdateFingerboard() {
    // The fingerboard updates all go to the one fingerboard form.
    if (fingerboard_ != nullptr) fingerboard_->UpdateFingerboard();
}

void QtViews::UpdateFingering(int string) {
    if (fingerboard_ != nullptr) fingerboard_->UpdateFingering(string);
}

void QtViews::UpdateFingerboardLayout() {
    if (fingerboard_ != nullptr) fingerboard_->UpdateFingerboardLayout();
}

void QtViews::DrawFingerboardDots() {
    if (fingerboard_ != nullptr) fingerboard_->DrawFingerboardDots();
}

void QtViews::UpdateChordDiagram() {
    // The chord diagram and its scan and template lists all go to the diagram form.
    if (diagram_ != nullptr) diagram_->UpdateChordDiagram();
}

void QtViews::ShowScanResultList() {
    if (diagram_ != nullptr) diagram_->ShowScanResultList();
}

void QtViews::ShowScanModeList() {
    if (diagram_ != nullptr) diagram_->ShowScanModeList();
}

void QtViews::ShowChordScanResult() {
    if (diagram_ != nullptr) diagram_->ShowChordScanResult();
}

void QtViews::ShowTemplateKeyList() {
    if (diagram_ != nullptr) diagram_->ShowTemplateKeyList();
}

void QtViews::ShowTemplateModeList() {
    if (diagram_ != nullptr) diagram_->ShowTemplateModeList();
}

void QtViews::ShowTemplateChordList() {
    if (diagram_ != nullptr) diagram_->ShowTemplateChordList();
}

void QtViews::ShowChordTemplate() {
    if (diagram_ != nullptr) diagram_->ShowChordTemplate();
}

void QtViews::UpdateKeyboardFingering() {
    if (keyboard_ != nullptr) keyboard_->UpdateKeyboardFingering();
}

void QtViews::UpdateKeyboard() {
    if (keyboard_ != nullptr) keyboard_->UpdateKeyboard();
}

void QtViews::UpdateNotation() {
    // ScoreForm::UpdateNotation also returns early while the core marks the notation window
    // closed.
    if (score_ != nullptr) score_->UpdateNotation();
}

void QtViews::UpdateVoicings() {
    if (voicings_ != nullptr) voicings_->UpdateVoicings();
}

}  // namespace tavlo
