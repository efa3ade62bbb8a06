#include "app/GuiModule.h"

#include "platform/core/ProgramModule.h"

namespace GuiModule {

QuilletGuiMain load(const char *argv0, QString *why) {
    QString reasons;
    // Never unloaded: the program runs inside it until the process ends.
    if (auto entry = reinterpret_cast<QuilletGuiMain>(LoadProgramModule(
            argv0, QUILLET_GUI_MODULE, QUILLET_INSTALLED_MODULE_DIR, QUILLET_GUI_ENTRY, &reasons)))
        return entry;
    *why = QStringLiteral("cannot load the windowed part of Quillet:") + reasons;
    return nullptr;
}

} // namespace GuiModule
