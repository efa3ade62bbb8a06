#pragma once

#include "SectionFixture.h"
#include "SectionWindow.h"
#include "support/ScriptedModal.h"

#include <QObject>
#include <memory>

class SectionController;

// The base of the sectioned-mode suites: each test case gets a fresh throw-away home, a
// scripted modal seam and a window on a fake shell, freed after it, the window first. A suite
// that needs more calls SectionSuite::init() first in its own init().
class SectionSuite : public QObject {
    Q_OBJECT

protected slots: // not private: QtTest runs a private slot as a test case
    void init();
    void cleanup();

protected:
    std::unique_ptr<SectionFixture> fixture;
    std::unique_ptr<ScriptedModal> modal;
    std::unique_ptr<ModalSeamGuard> guard;
    std::unique_ptr<SectionWindow> host;
    SectionController *controller = nullptr;
};
