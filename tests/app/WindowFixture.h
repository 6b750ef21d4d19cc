#pragma once

#include "app/Main_Form.h"
#include "app/controls/GridCells.h"
#include "app/startup/WindowLanguage.h"
#include "lab/qt/ShownText.h"
#include "tests/app/RecordingDialogs.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for Qt values.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name().toStdString();
}

namespace orvenna::testing_support {

inline constexpr std::uint32_t kTestSeed = 20040301u;

// The language the window tests run in: Russian, or English where ORVENNA_TEST_LANGUAGE=en
// (the test program installs it for all its windows).
inline Language TestLanguage() {
    return qgetenv("ORVENNA_TEST_LANGUAGE") == "en" ? Language::English : Language::Russian;
}

// A file's whole content; empty when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the window shows for one of the lab's texts in the language the tests run in.
inline QString Lab(const char* source) {
    return Shown(std::string_view(source));
}

// Sets the locale whose decimal separator the window uses, for the life of one test.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(QLocale::c()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;
};

// The real window, shown on the offscreen platform, with a fixed seed and recorded messages.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(const QLocale& locale = QLocale(QLocale::Russian, QLocale::Russia))
        : locale_(locale), window_(nullptr, kTestSeed), dialogs_(RecordDialogsOf(window_)),
          messages_(dialogs_.messages) {
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
        // Keys reach the window's shortcuts only while it is the active window.
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    template <typename Widget> Widget* Find(const char* name) {
        auto* widget = window_.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }

    QString Cell(const char* grid, int column, int row) {
        return CellText(Find<QTableWidget>(grid), column, row);
    }

    void Click(const char* button) { QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton); }

    ScopedLocale locale_;
    TMainForm window_;
    RecordingDialogs& dialogs_;
    QStringList& messages_;
};

} // namespace orvenna::testing_support
