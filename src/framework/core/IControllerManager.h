#pragma once

namespace Thalor::Framework {

class Controller;

/// A registry of actors. Once given to Global::Register, it hears of each controller that starts or is destroyed.
class IControllerManager {
public:
    /// Leaves Global's list, if it is still in it.
    virtual ~IControllerManager();

    virtual void Register(Controller& controller) = 0;
    /// True when the manager held the controller.
    virtual bool UnRegister(Controller& controller) = 0;
};

}  // namespace Thalor::Framework
