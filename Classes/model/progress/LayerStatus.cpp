/*
 * Holds the single record of last shown tabs; init starts it over at 0.
 */
#include "model/progress/LayerStatus.h"

std::unique_ptr<LayerStatus> LayerStatus::sm_instance;

void LayerStatus::init() {
    sm_instance = std::make_unique<LayerStatus>();
}

void LayerStatus::destroy() {
    sm_instance.reset();
}

LayerStatus* LayerStatus::getInstance() {
    return sm_instance.get();
}
