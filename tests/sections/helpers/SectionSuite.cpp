/*
 * Builds each case's fixture, scripted modal, seam guard and window in that order, and frees them
 * in the reverse order.
 */
#include "SectionSuite.h"

void SectionSuite::init() {
    fixture = std::make_unique<SectionFixture>();
    modal = std::make_unique<ScriptedModal>();
    guard = std::make_unique<ModalSeamGuard>(modal.get());
    host = std::make_unique<SectionWindow>(fixture->path("data"));
    controller = host->controller;
}

void SectionSuite::cleanup() {
    host.reset();
    // guard goes after host and before modal, whose pointer it holds.
    guard.reset();
    modal.reset();
    fixture.reset();
}
