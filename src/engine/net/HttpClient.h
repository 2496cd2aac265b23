#pragma once

#include "engine/core/Facility.h"

namespace Thalor::Engine {

/// Moves every running HttpRequest on a little in each frame.
class HttpClient : public FacilityOf<HttpClient> {
public:
    ~HttpClient() override;

    void BeforeUpdate() override;

    /// Whether a request was still under way when this frame began.
    bool IsBusy() const { return m_Running > 0; }

private:
    friend class HttpRequest;

    /// Made for the first request, so that a run which sends nothing pays nothing.
    void* Transfers();

    void* m_Transfers = nullptr;
    int m_Running = 0;
};

}  // namespace Thalor::Engine
