/*
 * add only records members. finish builds the archive in a libzip in-memory buffer source: it adds
 * each member as a buffer source pointing into m_members, sets its compression and time, closes
 * the archive and copies the buffer out. Each failure frees what was created so far and throws
 * IoError with libzip's message.
 */
#include "export/ZipWriter.h"

#include "storage/IoError.h"

#include <zip.h>

#include <QCoreApplication>

namespace {

// The message is copied into the QString before zip_error_fini releases the error.
[[noreturn]] void zipFailed(zip_error_t *error) {
    const QString why = QString::fromLocal8Bit(zip_error_strerror(error));
    zip_error_fini(error);
    throw IoError(
        QCoreApplication::translate("ZipWriter", "Cannot build the archive: %1").arg(why));
}

} // namespace

void ZipWriter::add(const QByteArray &name, const QByteArray &data, Method method) {
    m_members.append({name, data, method});
}

QByteArray ZipWriter::finish() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        zipFailed(&error);
    zip_source_keep(buffer); // the archive's bytes stay after zip_close
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        zipFailed(&error);
    }
    // The stamp is in whole seconds since the epoch and goes on every member.
    const time_t stamp = time_t(m_stamp.toSecsSinceEpoch());
    for (const Member &member : m_members) {
        // The data stays alive in m_members until zip_close has read it.
        zip_source_t *source = zip_source_buffer(archive, member.data.constData(),
                                                 zip_uint64_t(member.data.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive, member.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // zip_file_add takes ownership of the source only when it succeeds, so a failed add frees
        // the source here.
        if (index < 0) {
            if (source)
                zip_source_free(source);
            zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
            zip_discard(archive);
            zip_source_free(buffer);
            zipFailed(&error);
        }
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 member.method == Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_mtime(archive, zip_uint64_t(index), stamp, 0);
    }
    // zip_close writes the archive into buffer; the keep above lets the buffer outlive the
    // archive.
    if (zip_close(archive) < 0) {
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)), 0);
        zip_discard(archive);
        zip_source_free(buffer);
        zipFailed(&error);
    }
    QByteArray out;
    zip_stat_t st;
    // Opens the buffer for reading from its start; its size tells how many bytes to copy.
    if (zip_source_open(buffer) < 0 || zip_source_stat(buffer, &st) < 0) {
        zip_source_free(buffer);
        throw IoError(QCoreApplication::translate("ZipWriter", "Cannot build the archive"));
    }
    out.resize(qsizetype(st.size));
    const zip_int64_t read = zip_source_read(buffer, out.data(), st.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    // A short read is treated as a failure rather than returned as a truncated archive.
    if (read < 0 || zip_uint64_t(read) != st.size)
        throw IoError(QCoreApplication::translate("ZipWriter", "Cannot build the archive"));
    return out;
}
