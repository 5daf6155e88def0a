// The one door from the game's code to pictures, connections, files, databases, random numbers, time and sound.
// Main thread only; pictures, animations and connections are there from `init` to `destroy`.
#pragma once

#include "stage/base/Geometry.h"

#include <sys/time.h>
#include <cstdint>
#include <memory>
#include <string>

class RZFrameAni;

namespace rzio {
class RZDataBuff;
class RZDataReader;
class RZDataWriter;
class RZFileReader;
class RZFileWriter;
class RZSqlite;
}  // namespace rzio

namespace stage {
class Sprite;
class SpriteBatchNode;
class Texture;
class UserSettings;
}  // namespace stage

namespace engine {

class RZFragImage;

class RZEngine {
public:
    RZEngine() = delete;

    static void init();
    static void destroy();

    // Pictures; null when the file is missing. `scrambled` says how the file is stored, and `flag` has no effect.
    // The global forms use a cache that outlives the scene.
    static stage::Texture* loadImage(const std::string& name, bool scrambled = false, bool flag = true);
    static void unloadAllImage();
    static void unloadAllGlobalImage();
    static stage::Sprite* getSprite(const std::string& name, bool scrambled = false, bool flag = true);
    static stage::Sprite* getSprite(const std::string& name, const stage::Rect& rect, bool scrambled = false,
                                    bool flag = true);
    static stage::SpriteBatchNode* getSpriteBatchNode(const std::string& name, bool scrambled, bool flag);
    static stage::SpriteBatchNode* getSpriteBatchNode(const std::string& name, long capacity, bool scrambled,
                                                      bool flag);
    static stage::Sprite* getGlobalSprite(const std::string& name, bool scrambled = false, bool flag = true);
    static stage::Sprite* getGlobalSprite(const std::string& name, const stage::Rect& rect, bool scrambled = false,
                                          bool flag = true);
    static stage::SpriteBatchNode* getGlobalBatchNode(const std::string& name, bool scrambled, bool flag);
    static stage::SpriteBatchNode* getGlobalBatchNode(const std::string& name, long capacity, bool scrambled,
                                                      bool flag);
    static RZFragImage* getFragImage(const std::string& name, int rows, int cols);

    // Frame animations. The strip is always a scrambled file; an animation stays registered until it is destroyed.
    static RZFrameAni* createFrameAni(const std::string& name, float frameWidth, float frameHeight, bool flag);
    static RZFrameAni* createFrameAni(const std::string& name, float frameWidth, float frameHeight, float shownWidth,
                                      float shownHeight, bool flag);
    static RZFrameAni* getFrameAni(uint32_t id);
    static void destroyFrameAni(uint32_t id);
    static void destroyAllFrameAni();

    // Connections. Opening gives the id, or -1.
    static int openConnectHost(const std::string& host, uint16_t port);
    static int openConnectAddr(const std::string& address, uint16_t port);
    static void closeConnect(int id);
    static void reopenConnect(int id);
    static bool isConnectOpen(int id);
    static bool isConnException(int id);
    static bool isLoseConnect(int id);

    // Command frames. Both cursors start behind the length field, which `flushData` fills in.
    static std::unique_ptr<rzio::RZDataWriter> getBuffWriter();
    static void flushData(int id, std::unique_ptr<rzio::RZDataWriter> writer);
    // The oldest frame received, or null.
    static std::unique_ptr<rzio::RZDataReader> popRespone(int id);
    // Gives the frame's buffer back to the pool.
    static void releaseReader(std::unique_ptr<rzio::RZDataReader> reader);

    // Files. Opening gives null on failure.
    static std::string getWriteablePath(const std::string& name);
    static bool isFileExist(const std::string& path, bool searchPaths);
    static std::unique_ptr<rzio::RZFileReader> openFileToRead(const std::string& path, bool inWritable);
    static void closeReadingFile(std::unique_ptr<rzio::RZFileReader> reader);
    static std::unique_ptr<rzio::RZFileWriter> openFileToWrite(const std::string& path, bool replace);
    // Only now does the file reach the disk: 0, or -1 when it did not.
    static int closeWritingFile(std::unique_ptr<rzio::RZFileWriter> writer);

    static stage::UserSettings* getUserSettings();
    static void flushDefaultData();

    // A database of the writable folder, or null.
    static std::unique_ptr<rzio::RZSqlite> openDb(const std::string& name, const std::string& createSql);
    static void closeDb(std::unique_ptr<rzio::RZSqlite> db);

    static std::string getDeviceId();

    // Random numbers and time, as in `RZUtil`.
    static long getRandomNum();
    static int getRandomNumIn(int a, int b);
    static bool isHappenByRate(int percent);
    static timeval getTimeval();
    static long getTimevalS();
    static long getPastTimeS(long seconds);
    static long getTimevalMs();
    static long getPastTimeMs(long milliseconds);

    // Sound. Volumes run from 0 to 1.
    static void preloadBackgroundMusic(const std::string& file);
    static void playBackgroundMusic(const std::string& file, bool loop);
    static void stopBackgroundMusic(bool release);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    static void setBackgroundMusicVolume(float volume);
    static void preloadEffect(const std::string& file);
    static void unloadEffect(const std::string& file);
    static uint32_t playEffect(const std::string& file, bool loop);
    static void pauseEffect(uint32_t id);
    static void resumeEffect(uint32_t id);
    static void stopEffect(uint32_t id);
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void stopAllEffects();
    static void setEffectsVolume(float volume);

    // Compression of all of `source` into `destination`: 0 or -1.
    static int deflateBuff(rzio::RZDataBuff* source, rzio::RZDataBuff* destination);
    static int inflateBuff(rzio::RZDataBuff* source, rzio::RZDataBuff* destination);
};

}  // namespace engine
