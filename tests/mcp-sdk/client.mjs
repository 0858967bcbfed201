// Drives "kelvo --mcp" with the official MCP TypeScript SDK client over standard input and
// output: creates books in follow mode, then works on them with "--file". Exits non-zero on
// the first fault.
import assert from "node:assert/strict";
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Client } from "@modelcontextprotocol/sdk/client/index.js";
import { StdioClientTransport } from "@modelcontextprotocol/sdk/client/stdio.js";

const kelvo = process.argv[2];
const home = mkdtempSync(join(tmpdir(), "kelvo-sdk-"));
// The SDK passes few variables to the server: the user's folders are given here.
const env = {
  PATH: process.env.PATH ?? "/usr/bin:/bin",
  HOME: home,
  XDG_CONFIG_HOME: join(home, "config"),
  XDG_DATA_HOME: join(home, "data"),
  XDG_RUNTIME_DIR: join(home, "run"),
};
mkdirSync(join(home, "config", "Kelvo"), { recursive: true });
writeFileSync(join(home, "config", "Kelvo", "preferences.json"),
  JSON.stringify({ agentRequireApproval: false, agentCreateWorkspaces: "allow" }));

async function connect(args) {
  const client = new Client({ name: "kelvo-sdk-test", version: "1.0.0" });
  await client.connect(new StdioClientTransport({ command: kelvo, args, env, stderr: "ignore" }));
  return client;
}
const text = (result, index = 0) => result.content[index].text;

try {
  // Follow mode: make the books the rest works on.
  let client = await connect(["--mcp"]);
  const created = await client.callTool({ name: "create_workspace", arguments: { name: "SDK Shop" } });
  assert.equal(created.isError, false, text(created));
  const file = JSON.parse(text(created)).file;
  await client.close();

  client = await connect(["--mcp", "--file", file]);
  assert.equal(client.getServerVersion().name, "kelvo");
  const { tools } = await client.listTools();
  const names = tools.map((tool) => tool.name);
  assert.equal(names[0], "list_workspaces");
  assert.ok(names.includes("draft_journal_entry"));
  assert.ok(!names.includes("create_workspace"));

  const listed = await client.callTool({ name: "list_workspaces", arguments: {} });
  assert.deepEqual(JSON.parse(text(listed)), [{ name: "SDK Shop", file: "", open_in_kelvo: true }]);

  const accounts = await client.callTool({ name: "list_accounts", arguments: {} });
  assert.equal(accounts.isError, false, text(accounts));
  assert.equal(text(accounts, 1), "Books: SDK Shop");

  const posted = await client.callTool({
    name: "draft_journal_entry",
    arguments: {
      date: "2026-03-05", memo: "Paid by SDK", post: true,
      lines: [{ account_code: "1010", debit: "100" }, { account_code: "4000", credit: "100" }],
    },
  });
  assert.equal(posted.isError, false, text(posted));
  assert.ok(readFileSync(file, "utf8").includes("Paid by SDK"), "the entry is in the books file");

  const failed = await client.callTool({ name: "no_such_tool", arguments: {} });
  assert.equal(failed.isError, true);

  await client.ping();
  await client.close();
  console.log("1 passed, 0 failed");
} finally {
  rmSync(home, { recursive: true, force: true });
}
