/*
 * Logs a hero fragment stack's id, quality and count as one line.
 */
#include "model/item/Fragment.h"

#include "stage/base/Log.h"

void Fragment::printFragInfo() const {
    stage::log("printFragInfo:id:%d, %d, count:%d", getResId(), getQuality(), getCount());
}
