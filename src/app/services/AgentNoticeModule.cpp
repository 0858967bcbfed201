// The notice module (kelvo-agent-bus.so): the session-bus side of the MCP server's notices,
// loaded by the `kelvo` command on its first notice (`AgentNoticeModule.h`), so the command
// starts without Qt D-Bus and the bus libraries under it.
#include "app/services/AgentNoticeBus.h"

extern "C" {

// The module's one entry: posts `notice` as `sessionBusNotices` does. The bus connection is
// kept by Qt for the life of the process.
__attribute__((visibility("default"))) void kelvoPostAgentNotice(const kelvo::AgentNotice& notice) {
    static const kelvo::AgentNotices post = kelvo::sessionBusNotices();
    post(notice);
}

} // extern "C"
