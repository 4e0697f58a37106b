// In the test programs of screens and the UI kit: keys a person could not have
// typed (the field does not have the keyboard) fail the test at the line that typed them.
#include "testing/UserInput.h"

#include <gtest/gtest.h>

namespace {

const bool installed = [] {
    ui::user::setFailureReporter([](const ui::user::Failure& failure) {
        ADD_FAILURE_AT(failure.where.file, int(failure.where.line)) << failure.message.toStdString();
    });
    return true;
}();

} // namespace
