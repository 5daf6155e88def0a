/*
 * Starts the main control on launch, stops it when the program ends, and halts the animation while
 * the program is in the background.
 */
#include "AppDelegate.h"

#include "control/MainControl.h"
#include "stage/app/Director.h"

bool AppDelegate::applicationDidFinishLaunching() {
    MainControl::init();
    MainControl::start();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    stage::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    stage::Director::getInstance()->startAnimation();
}

void AppDelegate::applicationWillTerminate() {
    MainControl::stop();
}
