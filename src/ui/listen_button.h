// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chord window's Listen button and its level meter: held, it records
// from the default input for as long as it is held; clicked, for two
// seconds. The heard chord then becomes the fingering.

#include <QElapsedTimer>
#include <QWidget>

class QProgressBar;
class QPushButton;
class QTimer;

namespace tavlo {

struct Tavlo;
class Microphone;

class ListenButton : public QWidget {
    Q_OBJECT
  public:
    ListenButton(Tavlo& tavlo, QWidget* parent);

    // Looks for an input device, loading the microphone plugin; without one
    // the button is disabled and its tooltip says why.
    void CheckInput();
    // Records for two seconds, as a click does (Chord > Listen).
    void ListenOnce();

    QPushButton* Button() const { return button_; }

  signals:
    // After CheckInput: whether Listen can record, and if not, why.
    void InputChecked(bool available, const QString& why);

  private:
    void Start();
    void Stop();
    void ShowLevel();

    Tavlo& tavlo_;
    QPushButton* button_ = nullptr;
    QProgressBar* meter_ = nullptr;
    QTimer* levelTimer_ = nullptr;
    QTimer* endTimer_ = nullptr;
    QElapsedTimer held_;
    Microphone* microphone_ = nullptr;
    bool listening_ = false;
};

}  // namespace tavlo
