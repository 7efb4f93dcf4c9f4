// The bases for a component that keeps its data and its rules in plain objects of their own.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline DesignPatterns::inline MVC {

struct BaseModel {};

template <std::derived_from<BaseModel> M>
class BaseController {
public:
    virtual ~BaseController() = default;

    virtual void Setup(M& newModel) { model = &newModel; }

protected:
    M* model = nullptr;
};

template <class M, std::derived_from<BaseController<M>> C>
class BaseView : public OptimizedGameObject {
protected:
    void OnCreate() override { controller.Setup(model); }

    M model;
    C controller;
};

}  // namespace Framework::inline DesignPatterns::inline MVC
