#pragma once

#include <QString>

// Names of the application's notifications on the default notification centre.
namespace TRVNotificationNames {

// Posted by the settings store with the new region type (a number) as object.
inline const QString RegionTypeDidChanged = QStringLiteral("TRVRegionTypeDidChangedNotification");
// Posted by the mainland location tracker with {"latitude","longitude","cityID"} as object.
inline const QString UserLocation = QStringLiteral("TRVUserLocationNotification");
// Posted by a screen that needs a logged-in member; the object, when given, is
// the mainland login's model text.
inline const QString LoginViewControllerTransfer =
    QStringLiteral("TRVLoginViewControllerTransferNotification");
// Posted, without object, once the member was logged out because the login is
// no longer valid (the account was used on another device).
inline const QString AuthorizeFail = QStringLiteral("TRVAuthorizeFailNotification");

// Posted, without object, by the settings store when a member was stored but
// the device's rows kept for another member could not be emptied (a full
// disk, an I/O error): the member's lists show none of them and start from
// the server's answers.
inline const QString MemberCachesUnclaimed = QStringLiteral("TRVMemberCachesUnclaimedNotification");

// Posted by the settings store, without object, as soon as the stored member
// number changed (a logout, an expired login, a login of another member), so
// that open screens forget what they hold of the member who left; userInfo
// names that member (TRVMemberChange::LeftKey, "" when nobody was stored).
inline const QString MemberDidChange = QStringLiteral("TRVMemberDidChangeNotification");

// Posted by the shared scanner once per accepted code: the object a list
// holding the code, userInfo "className" the requesting screen's class name.
inline const QString CodeScanFinished = QStringLiteral("TRVCodeScanFinishedNotification");

// Posted, without object, by the mainland login after a password login asked
// for by the Discover tab (the login's model text "2").
inline const QString LoginSuccess = QStringLiteral("TRVLoginSuccessNotification");

// Posted by the shell whenever the message tab's badge changes, with the
// member's unread message count (a number, 0 when logged out) as object.
inline const QString UnreadMessageCountChanged = QStringLiteral("TRVUnreadMessageCountChangedNotification");

} // namespace TRVNotificationNames
