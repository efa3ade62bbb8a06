# Precompiled Qt headers: most sources spend longer reading Qt's headers (a test's <QtTest>
# alone is seconds) than compiling their own code. A few targets build a precompiled header;
# the tests reuse theirs, so it is built once for all of them. ccache keeps caching those
# compiles (CCACHE_SLOPPINESS in the top CMakeLists.txt).
option(QUILLET_PCH "Precompile the Qt headers most sources include" ON)

set(QUILLET_PCH_CORE
  <QByteArray> <QByteArrayList> <QString> <QStringList> <QList> <QHash> <QObject>
  <QFile> <QFileInfo> <QDir> <QDateTime> <QTemporaryFile>)
set(QUILLET_PCH_GUI ${QUILLET_PCH_CORE}
  <QApplication> <QWidget> <QDialog> <QAction> <QMenu> <QLabel> <QLineEdit> <QPushButton>
  <QCheckBox> <QToolButton> <QToolBar> <QListWidget> <QTreeWidget> <QVBoxLayout>
  <QHBoxLayout> <QStyle> <QTimer> <QUrl> <Qsci/qsciscintilla.h>)

# A test's own moc output is included by its source; the target's moc file is all but empty,
# and reading a precompiled header of a few hundred megabytes would cost more than it does.
function(quillet_skip_pch_for_moc target)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# quillet_use_pch(<target> <core|gui|test-core|test-gui>): gives the target a precompiled
# header of its own (core), the one the GUI libraries share (gui) or the one shared by the tests
# of that kind.
function(quillet_use_pch target kind)
  if(NOT QUILLET_PCH)
    return()
  endif()
  if(kind STREQUAL "core")
    target_precompile_headers(${target} PRIVATE ${QUILLET_PCH_CORE})
  elseif(kind STREQUAL "gui")
    # The GUI libraries share one: the first (the lowest layer) builds it.
    get_property(owner GLOBAL PROPERTY QUILLET_GUI_PCH_OWNER)
    if(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      set_property(GLOBAL PROPERTY QUILLET_GUI_PCH_OWNER ${target})
      target_precompile_headers(${target} PRIVATE ${QUILLET_PCH_GUI})
    endif()
  elseif(kind STREQUAL "test-core")
    if(NOT TARGET quillet_test_pch_core)
      # A tiny library whose only job is to own the core tests' precompiled header.
      file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/quillet_test_pch_core.cpp
           CONTENT "// owns the core tests' precompiled header\n")
      add_library(quillet_test_pch_core STATIC ${CMAKE_BINARY_DIR}/quillet_test_pch_core.cpp)
      target_link_libraries(quillet_test_pch_core PRIVATE quillet_core Qt6::Test)
      target_precompile_headers(quillet_test_pch_core PRIVATE ${QUILLET_PCH_CORE} <QtTest>)
    endif()
    if(NOT target STREQUAL "quillet_test_pch_core")
      target_precompile_headers(${target} REUSE_FROM quillet_test_pch_core)
      quillet_skip_pch_for_moc(${target})
    endif()
  elseif(kind STREQUAL "test-gui")
    if(target STREQUAL "quillet_test_support")
      target_precompile_headers(${target} PRIVATE ${QUILLET_PCH_GUI} <QtTest>)
    else()
      target_precompile_headers(${target} REUSE_FROM quillet_test_support)
      quillet_skip_pch_for_moc(${target})
    endif()
  endif()
endfunction()
