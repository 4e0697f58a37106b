#pragma once

#include "UI/Common/AccountForm/TRVAccountFormViewController.h"

// The base of the overseas account forms (login, e-mail registration,
// password): the shared account-form base, whose facade listening, input
// checks and "输入错误" alert the overseas forms use unchanged.
using TRVUserInfoViewController_OS = TRVAccountFormViewController;
