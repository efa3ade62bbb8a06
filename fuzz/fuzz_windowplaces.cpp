// The two small lists of the data folder read back at start: where windows were left
// (WindowPlaces.lst) and the windows to reopen (Session.lst). Whatever the bytes, reading
// never fails, and what was read is written so that it reads back the same.

#include "FuzzSupport.h"

#include "storage/SessionFile.h"
#include "storage/WindowPlaces.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    const QList<WindowPlaces::Entry> places = WindowPlaces::parse(input);
    FUZZ_CHECK(places.size() <= WindowPlaces::kMaxFiles);
    const QList<WindowPlaces::Entry> placesAgain =
        WindowPlaces::parse(WindowPlaces::serialize(places));
    FUZZ_CHECK(placesAgain.size() == places.size());
    for (qsizetype i = 0; i < places.size(); ++i) {
        FUZZ_CHECK(placesAgain[i].path == places[i].path);
        FUZZ_CHECK(placesAgain[i].place == places[i].place);
        FUZZ_CHECK(places[i].place.width > 0 && places[i].place.height > 0);
    }

    const QList<SessionFile::Window> windows = SessionFile::parse(input);
    FUZZ_CHECK(SessionFile::parse(SessionFile::serialize(windows)) == windows);
    for (const SessionFile::Window &w : windows)
        FUZZ_CHECK(w.line >= 0 && w.index >= 0 && !w.path.isEmpty());
    return 0;
}
