#pragma once

#include "content/ui/Box.h"

namespace Thalor::Advertisement {
class BaseNotificationPage;
class NotificationButton;
class NotificationPage;
}  // namespace Thalor::Advertisement

namespace Thalor::Content {

/// A page with the notices' titles beside the selected one in full.
Advertisement::NotificationPage& AddNewsPage(Kit::Node menu);
/// A round button that opens the page and counts the unread notices.
Advertisement::NotificationButton& AddNewsButton(Kit::Node parent, const Kit::Box& box,
                                                 Advertisement::BaseNotificationPage& page);

}  // namespace Thalor::Content
