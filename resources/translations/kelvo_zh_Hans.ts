<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>与此电脑相同</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>%@ 没有响应。请检查地址。</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>%@ 没有响应。请先启动 Ollama 或 LM Studio。</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>一行只能有借方或贷方，不能同时都有。</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>金额不能为负数。请改用另一列。</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>一笔分录至少需要两行。</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>另一个程序一直在更改账簿文件。请稍后再试。</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>在两处被更改</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>请选择要导入到的银行或卡账户。</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>无法撤销</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>每一行都需要借方或贷方金额。</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>汇率必须大于零。</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>请为每一行选择一个账户。</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>上一期间</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>下一期间</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>自定义范围…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>至</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>自 %@ 起</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>结束日期早于开始日期。请选择 %@ 当天或之后的日期。</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>备份失败</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>已按日期开具 %@</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>已按日期开具 %ld 期付款计划</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>无法打开“%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>无法连接更新服务器。请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ 现已推出</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>不保存就退出？</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>查看新功能</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>文件未作改动。正在显示示例账簿，这些内容不会被保存。</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>为 Kelvo 开启锁定</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>解锁您的账簿</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>无法开具付款计划的分期账单</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>季度和年度按您的财年计算（%@开始）· 设置 › 财年与结账</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>截至 %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>上一个月末</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>下一个月末</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>指定日期</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>选择月末</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>指定日期…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>选择月份</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>另一个程序在“%@”中放入了其他账簿。您的更改保留在这里：请用“导出副本”将其保存到别处。</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>账簿名称</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>报告货币</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>结账日期</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>税务设置</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>企业资料</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>编号序列</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>控制账户</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>投资设置</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>设置清单</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>代理设置</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>预测设置</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>公司估值</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>对账单格式</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>交易文件格式</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>无法保存您的更改</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>仍要切换将丢弃未保存的更改。选择“取消”会保持这些账簿打开，以便重试或导出副本。</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>仍要切换</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ 正在等您</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld 项更改待批准</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ 正在等您：%@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ 正在等您：%ld 项更改</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ 为 %@ 提出了设置方案</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ 做了 %ld 项更改</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@：%@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>1 个账户</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld 个账户</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>期初余额 · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>期初余额</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 个联系人</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld 个联系人</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>1 个税码</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld 个税码</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>企业资料</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ 已与一项已完成的银行对账匹配。请先重新打开该对账。</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>在您编辑时，一个代理更改了 %@。已保留您的版本；代理的更改在活动日志中。</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>借方 (%@) 与贷方 (%@) 必须相等。</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>账簿已结账至 %@。请选择更晚的日期。</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>没有 %2$@ 的 %1$@ 汇率。请在设置 → 货币中添加，然后重新导入。</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>保存失败 · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>已撤销“%@”</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>会计</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>账龄</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>资产负债表</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>银行</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>账单</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>账簿</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>现金流量</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>会计科目表</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>总分类账</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>洞察</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>投资收益</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>投资</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>发票</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>会计分录</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>规划</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>利润表</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>对账</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>定期项目</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报表</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>1 exchange rate</source>
        <translation>1 个汇率</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld 个汇率</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>无法批准该更改</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>自请求以来账簿已更改；请拒绝后重新请求。</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>已批准 %ld 项更改</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>无法应用该设置</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>已应用 %@ 的设置</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ 已作为草稿就绪</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>无法删除草稿</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>无法生成发票</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>无法创建定期分录</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>没有到期项</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>所有定期项目已更新至 %@。</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>待审核草稿：%ld。自动记录：%ld。</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>已生成发票：%@。</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>已生成账单：%@。</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>已创建分录：%ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>无法过账 %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Kelvo 账簿 (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>无法将其移到废纸篓</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>已将“%@”移到废纸篓</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>显示废纸篓</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>无法创建示例账簿</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>创建工作区</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>无法创建工作区</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>导入并合并</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>已添加项目：%ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>账簿中已有：%ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>与您的副本不同（已保留您的版本）：%ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>已导入“%@”</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>无法导入该文件</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>导出副本</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>删除草稿 %@？</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>您可以在“活动”中撤销此操作。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>全部撤销 %ld 项？</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>这些更改涉及的每条记录都会恢复原样，每项都是可重做的更改。</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>全部撤销</translation>
    </message>
    <message>
        <source>You</source>
        <translation>您</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ 于 %@ 做了此更改。撤销会将每条记录恢复原样，作为一项可重做的新更改。</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>涉及的记录：%ld。</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>对相同记录的后续更改将被覆盖。</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>撤销“%@”？</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>仍要撤销</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>撤销更改</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>移除 %@？</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>撤销会将其从账簿中完全移除。若要保留痕迹，请改为作废。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>改为作废</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>税务</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>试算平衡表</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>上月</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>本季度</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>上季度</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>去年</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>年初至今</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>过去 12 个月</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>上月末</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>上季度末</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>去年年末</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>今年年末</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>自定义范围</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>此期间账簿已全部结账</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>在范围有效之前不会有任何变化；页面保留上一个有效期间。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>负债</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>所有者权益</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>其他科目</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>本账簿中</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>所有货币</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>任意颜色</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>从屏幕取色</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>此屏幕的帮助</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>隐藏边栏</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>显示边栏</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>需要您处理：%ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>没有需要您处理的事项</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>打开 AI 面板 (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>或在字段中自行输入。</translation>
    </message>
</context>
</TS>
