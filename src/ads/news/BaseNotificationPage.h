#pragma once

#include "framework/ui/MenuPage.h"

namespace Thalor::Advertisement {

/// A menu page that shows the news.
class BaseNotificationPage : public Framework::UI::MenuPage {
public:
    /// Brings the notice with this Id into view.
    virtual void Select(int notificationId) = 0;
};

}  // namespace Thalor::Advertisement
