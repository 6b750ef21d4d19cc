#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace orvenna::testing_support {

// What orvenna-report prints on standard output with these arguments.
inline QByteArray ReportProgramOutput(const QStringList& arguments) {
    QProcess program;
    program.start(QStringLiteral(ORVENNA_REPORT_PROGRAM), arguments);
    EXPECT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    return program.readAllStandardOutput();
}

} // namespace orvenna::testing_support
