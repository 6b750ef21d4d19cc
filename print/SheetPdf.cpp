/*
 * Writes a lab sheet as a one-page PDF, into memory or to a file. Both public functions open a
 * device and pass it to Write, which sets up the QPdfWriter and lets PaintSheet fill the page.
 * Success is reported only once the painter has ended, and for a file once it is committed.
 */
#include "print/SheetPdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace orvenna {
namespace {

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The document's title and author as PDF readers show them from its XMP metadata.
QByteArray Metadata(const QString& title, const QString& author) {
    // Both values go into one arg call, which replaces the markers together, so a title that
    // itself contains "%2" stays as it is. They are escaped because a bare "<" or "&" would break
    // the XML.
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
               "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' "
               "xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>"
               "<dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>"
               "<pdf:Producer>Orvenna</pdf:Producer>"
               "<xmp:CreatorTool>Orvenna</xmp:CreatorTool>"
               "</rdf:Description></rdf:RDF></x:xmpmeta>"
               "<?xpacket end='w'?>")
        .arg(Escaped(title), Escaped(author))
        .toUtf8();
}

bool Write(const LabSheet& sheet, const SheetWords& words, QIODevice* out) {
    QPdfWriter pdf(out);
    // The layout has to be set before the painter begins, as that starts the first page.
    pdf.setPageLayout(SheetPageLayout(sheet));
    const QString title = words(sheet.documentTitle);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Orvenna"));
    pdf.setDocumentXmpMetadata(Metadata(title, QString::fromStdString(sheet.author)));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    const QRectF page(QPointF(0, 0), pdf.pageLayout().fullRectPixels(pdf.resolution()).size());
    PaintSheet(painter, page, sheet, words);
    return painter.end();
}

} // namespace

QByteArray SheetPdf(const LabSheet& sheet, const SheetWords& words) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return Write(sheet, words, &buffer) ? buffer.data() : QByteArray();
}

bool WriteSheetPdf(const LabSheet& sheet, const SheetWords& words, const QString& path) {
    QSaveFile file(path);
    // QSaveFile puts the new content in place only on commit. If an earlier step fails, commit is
    // not reached and a file already at `path` keeps its content.
    return file.open(QIODevice::WriteOnly) && Write(sheet, words, &file) && file.commit();
}

} // namespace orvenna
