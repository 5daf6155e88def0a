// Finds screens wherever they lie on the game's stack: a box or a popup may have opened above the one sought.
#pragma once

#include "framework/scene/RZDrawLayer.h"
#include "stage/base/RefVector.h"

namespace kit {

// Every layer on the stack, topmost first; none outside the game scene. The list holds them, so a caller may close any
// of them on the way.
stage::RefVector<RZDrawLayer> layersTopFirst();

// Those that are a `T` and fit, topmost first.
template <class T, class Fits>
stage::RefVector<T> findOnStack(Fits fits) {
    stage::RefVector<T> found;
    for (RZDrawLayer* layer : layersTopFirst()) {
        if (auto* match = dynamic_cast<T*>(layer); match && fits(*match)) found.push_back(match);
    }
    return found;
}

template <class T>
stage::RefVector<T> findOnStack() {
    return findOnStack<T>([](const T&) { return true; });
}

// The topmost that is a `T` and fits, or null.
template <class T, class Fits>
T* findTopmost(Fits fits) {
    return findOnStack<T>(fits).front();
}

template <class T>
T* findTopmost() {
    return findOnStack<T>().front();
}

}  // namespace kit
