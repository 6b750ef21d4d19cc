#include "app/startup/ErrorDisplay.h"
#include "tests/app/WindowFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <stdexcept>

namespace orvenna {
namespace {

using testing_support::WindowTest;

// Records what the error box would show, and puts the real box back afterwards.
class ErrorBoxTest : public WindowTest {
protected:
    ErrorBoxTest() {
        SetErrorBox([this](const QString& message) { errors_.append(message); });
    }
    ~ErrorBoxTest() override { SetErrorBox({}); }

    QStringList errors_;
};

TEST_F(ErrorBoxTest, ExceptionInAHandlerIsShownAndTheWindowStaysUsable) {
    Click("spbtnExpRun");
    dialogs_.onMessage = [](const QString&) { throw std::runtime_error("the box failed"); };
    Find<QLineEdit>("edRejectProb")->setText(QStringLiteral("abc"));
    Find<QLineEdit>("edExpR0")->clear();

    Click("spbtnChkDistr");
    EXPECT_EQ(errors_, QStringList{QStringLiteral("the box failed")});
    // What the handler did before the throw stays.
    EXPECT_FALSE(Find<QLineEdit>("edExpR0")->text().isEmpty());

    // The window goes on working.
    dialogs_.onMessage = {};
    Find<QLineEdit>("edRejectProb")->setText(QStringLiteral("0,1"));
    Find<QSpinBox>("spedTestCount")->setValue(500);
    Click("spbtnExpRun");
    EXPECT_EQ(window_.State().TestCount, 500);
    EXPECT_TRUE(window_.State().ChkDone);
    EXPECT_EQ(errors_.size(), 1);
}

TEST_F(ErrorBoxTest, SomethingThatIsNoExceptionClassShowsAnEmptyBox) {
    Click("spbtnExpRun");
    dialogs_.onMessage = [](const QString&) { throw 42; };
    Find<QLineEdit>("edRejectProb")->setText(QStringLiteral("2"));
    Click("spbtnChkDistr");
    EXPECT_EQ(errors_, QStringList{QString()});
}

// An object whose event handler throws, as any code outside the window's handlers might.
class ThrowingObject : public QObject {
public:
    bool event(QEvent*) override { throw std::logic_error("thrown from an event"); }
};

TEST_F(ErrorBoxTest, ApplicationShowsExceptionsFromAnyEvent) {
    ThrowingObject object;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&object, &event));
    EXPECT_EQ(errors_, QStringList{QStringLiteral("thrown from an event")});
}

} // namespace
} // namespace orvenna
