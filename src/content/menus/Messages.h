#pragma once

namespace Thalor::Content {

struct StartPage;

/// The page that lists the news, and its button.
void AddMessages(const StartPage& start);

}  // namespace Thalor::Content
