/*
 * Shows the lab sheet as it will look on paper and sends the same sheet to a printer or a PDF
 * file. Sheet() builds it from the host's session and chart mode, the two typed fields, today's
 * date and the locale's paper. Follow puts the result into the preview, and Print and SavePdf
 * build it afresh when asked. Preview and printer share PaintSheet, which scales to the rectangle
 * it is given. Typing in a field calls Follow by itself; changes in the session need a call from
 * the owner.
 */
#include "app/views/SheetPanel.h"

#include "app/dialogs/Dialogs.h"
#include "lab/qt/ShownText.h"
#include "lab/session/LabSession.h"
#include "print/SheetPainter.h"
#include "print/SheetPdf.h"

#include <QDate>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvenna {

// The sheet drawn as it will print, as wide as the tab, as tall as its paper is for that width.
class SheetPreview : public QWidget {
public:
    explicit SheetPreview(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("sheetPreview"));
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The layout then asks heightForWidth for the height, so the preview keeps the paper's
        // proportions as the tab is resized.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setMinimumWidth(kSmallest);
    }

    // updateGeometry makes the layout ask for the height again, since the new sheet may be on
    // other paper. update repaints even when the size stays the same and only the content has
    // changed.
    void Show(std::optional<LabSheet> sheet) {
        sheet_ = std::move(sheet);
        setVisible(sheet_.has_value());
        updateGeometry();
        update();
    }

    bool hasHeightForWidth() const override { return true; }
    // Scales the paper's height by the width and drops the fraction: A4 at 720 wide comes to about
    // 1018. Without a sheet A4 stands in, so the layout still gets a usable size.
    int heightForWidth(int width) const override {
        const PaperSize paper = SizeOf(sheet_ ? sheet_->paper : Paper::A4);
        return static_cast<int>(width * paper.height / paper.width);
    }
    QSize sizeHint() const override { return {kWide, heightForWidth(kWide)}; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!sheet_) {
            return;
        }
        QPainter painter(this);
        const auto words = [](const LabText& text) { return Shown(text); };
        PaintSheet(painter, QRectF(rect()), *sheet_, words);
        painter.setPen(palette().color(QPalette::Mid));
        // An outline one pixel wide is drawn one pixel beyond the right and bottom of its
        // rectangle. Taking one off keeps it inside: in a widget 400 wide the lines fall on
        // columns 0 and 399.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    static constexpr int kSmallest = 360;
    static constexpr int kWide = 720;
    std::optional<LabSheet> sheet_;
};

namespace {

// The paper of the window's locale: Letter where its region prints on Letter.
Paper LocalePaper() {
    // A default-made QLocale is the application's default locale. Its territory becomes a region
    // code such as US for the lookup.
    const QLocale locale;
    return PaperOfRegion(QLocale::territoryToCode(locale.territory()).toStdString());
}

// Adds the ending only when the name has none: "sheet" becomes "sheet.pdf", while "sheet.txt"
// stays as typed.
QString WithSuffix(const QString& path) {
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".pdf") : path;
}

} // namespace

// The host's functions are stored but not called here, so the panel can be made before the window
// is ready to answer them. The preview and the buttons get their state from the first Follow.
SheetPanel::SheetPanel(SheetHost host, QWidget* parent)
    : QWidget(parent), host_(std::move(host)), name_(new QLineEdit(this)),
      group_(new QLineEdit(this)), print_(new QPushButton(tr("Печать..."), this)),
      pdf_(new QPushButton(tr("Сохранить лист как PDF..."), this)), status_(new QLabel(this)),
      preview_(new SheetPreview(this)) {
    name_->setObjectName(QStringLiteral("edStudentName"));
    group_->setObjectName(QStringLiteral("edStudentGroup"));
    print_->setObjectName(QStringLiteral("btnSheetPrint"));
    pdf_->setObjectName(QStringLiteral("btnSheetPdf"));
    status_->setObjectName(QStringLiteral("labSheetStatus"));
    status_->setWordWrap(true);
    name_->setAccessibleName(Shown(StudentNameCaption()));
    group_->setAccessibleName(Shown(StudentGroupCaption()));
    // Only names the key to the user; the shortcut itself is not set up in this panel.
    print_->setToolTip(kPrintSheetKey.toString(QKeySequence::NativeText));
    auto* fields = new QFormLayout;
    fields->addRow(Shown(StudentNameCaption()), name_);
    fields->addRow(Shown(StudentGroupCaption()), group_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(status_);
    layout->addWidget(preview_);
    layout->addStretch();
    connect(print_, &QPushButton::clicked, this, &SheetPanel::Print);
    connect(pdf_, &QPushButton::clicked, this, &SheetPanel::SavePdf);
    for (QLineEdit* edit : {name_, group_}) {
        connect(edit, &QLineEdit::textChanged, this, &SheetPanel::Follow);
    }
}

// Nothing is cached, so each call picks up the fields, chart mode and date of that moment. Spaces
// around the name and group are dropped.
std::optional<LabSheet> SheetPanel::Sheet() const {
    const QDate today = QDate::currentDate();
    return SheetOf(host_.session(), {name_->text().trimmed().toStdString(),
                                     group_->text().trimmed().toStdString(),
                                     {today.year(), today.month(), today.day()},
                                     host_.chartMode(),
                                     LocalePaper()});
}

// One sheet decides everything: with none, the status text shows and both buttons are off; with
// one, the reverse.
void SheetPanel::Follow() {
    std::optional<LabSheet> sheet = Sheet();
    status_->setVisible(!sheet);
    status_->setText(Shown(NoSheetYet()));
    print_->setEnabled(sheet.has_value());
    pdf_->setEnabled(sheet.has_value());
    // Moved from last, after the lines above have finished asking whether there is a sheet.
    preview_->Show(std::move(sheet));
}

void SheetPanel::Print() {
    const std::optional<LabSheet> sheet = Sheet();
    // Print is public and can be called while the button is disabled, so it checks for itself.
    if (!sheet) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The layout is set before the full-page mode, since a page layout carries a mode of its own.
    printer.setPageLayout(SheetPageLayout(*sheet));
    // The sheet keeps its own margins: the painter starts at the paper's corner.
    printer.setFullPage(true);
    printer.setDocName(Shown(sheet->documentTitle));
    printer.setCreator(QStringLiteral("Orvenna"));
    const auto words = [](const LabText& text) { return Shown(text); };
    // The function holds references to locals of this method, so it must be used before
    // PrintWithPreview returns. It paints on the printer it is handed, over the whole paper in
    // that printer's pixels.
    host_.dialogs().PrintWithPreview(printer, [&sheet, &words](QPrinter* on) {
        QPainter painter(on);
        PaintSheet(painter, on->paperRect(QPrinter::DevicePixel), *sheet, words);
    });
}

void SheetPanel::SavePdf() {
    const std::optional<LabSheet> sheet = Sheet();
    if (!sheet) {
        return;
    }
    // The typed name is offered as the file name, or the program's name if the field is blank.
    const QString suggested = name_->text().trimmed();
    const QString path = host_.dialogs().AskSheetSaveName(
        suggested.isEmpty() ? QStringLiteral("Orvenna") : suggested);
    // An empty path means that no file was chosen, so nothing is written and no message appears.
    if (path.isEmpty()) {
        return;
    }
    const auto words = [](const LabText& text) { return Shown(text); };
    if (!WriteSheetPdf(*sheet, words, WithSuffix(path))) {
        host_.dialogs().ShowMessage(tr("Не удалось сохранить лист."));
    }
}

} // namespace orvenna
