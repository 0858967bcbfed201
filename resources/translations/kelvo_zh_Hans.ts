<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Kelvo</name>
    <message>
        <source>Open in the panel</source>
        <translation>已在面板中打开</translation>
    </message>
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
        <translation>解锁你的账簿</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>无法开具付款计划的分期发票</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>季度和年度按你的会计年度计算（%@开始）· 设置 › 会计年度与结账</translation>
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
        <translation>另一个程序在“%@”中放入了其他账簿。你的更改保留在这里：请用“导出副本”将其保存到别处。</translation>
    </message>
    <message>
        <source>Another program used the same numbers meanwhile, so yours moved on: %@</source>
        <translation>在此期间另一个程序使用了相同的编号，因此你的编号已改为下一个：%@</translation>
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
        <translation>智能体设置</translation>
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
        <translation>无法保存你的更改</translation>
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
        <translation>%@ 正在等你</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve</source>
        <translation>
            <numerusform>%ld 项更改待批准</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ 正在等你：%@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ 正在等你：%ld 项更改</translation>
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
        <source>%@; %@</source>
        <translation>%@；%@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>查看</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts</source>
        <translation>
            <numerusform>%ld 个账户</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>期初余额 · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>期初余额</translation>
    </message>
    <message numerus="yes">
        <source>%ld contacts</source>
        <translation>
            <numerusform>%ld 个联系人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld tax codes</source>
        <translation>
            <numerusform>%ld 个税码</numerusform>
        </translation>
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
        <translation>在你编辑时，一个智能体更改了 %@。已保留你的版本；智能体的更改在活动日志中。</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>借方（%@）与贷方（%@）必须相等。</translation>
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
        <translation>账龄分析</translation>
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
        <translation>供应商账单</translation>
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
        <translation>现金流量表</translation>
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
        <translation>投资损益</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>投资</translation>
    </message>
    <message>
        <source>Investments [account group]</source>
        <translation>交易性金融资产</translation>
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
    <message numerus="yes">
        <source>%ld exchange rates</source>
        <translation>
            <numerusform>%ld 个汇率</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>无法批准该更改</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>自请求以来账簿已更改；请拒绝后重新请求。</translation>
    </message>
    <message numerus="yes">
        <source>Approved %ld changes</source>
        <translation>
            <numerusform>已批准 %ld 项更改</numerusform>
        </translation>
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
        <translation>已生成供应商账单：%@。</translation>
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
        <translation>Kelvo 账簿（%@）</translation>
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
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>这台电脑上没有此用户的废纸篓：数据文件夹未知。</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>无法在“%@”中创建废纸篓文件夹。</translation>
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
        <translation>与你的副本不同（已保留你的版本）：%ld</translation>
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
        <translation>你可以在“活动”中撤销此操作。</translation>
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
        <translation>你</translation>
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
        <translation>需要你处理：%ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>没有需要你处理的事项</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>打开 AI 面板（Ctrl+J）</translation>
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
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 已与一项已完成的银行对账匹配。请先重新打开该对账。</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>在你编辑时，一个智能体更改了 %1。已保留你的版本；智能体的更改在活动日志中。</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>借方（%1）与贷方（%2）必须相等。</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>保存失败 · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>账簿已结账至 %1。请选择更晚的日期。</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>没有 %2 的 %1 汇率。请在设置 → 货币中添加，然后重新导入。</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>已撤销“%1”</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ 可以连接了。请让它再试一次。</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ 想要连接到 Kelvo</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ 想要创建一个工作区</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ 将无法连接</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>这台电脑上的一个程序请求在你的账簿中工作。仅当你刚刚设置了它时才允许。</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>一套独立的账簿，保存为你选择的 .kelvo 文件。</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>AI 应用会继续使用你在“AI 智能体”中授予的权限工作。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message numerus="yes">
        <source>Also move its %ld backups to the Trash</source>
        <translation>
            <numerusform>同时将其 %ld 个备份移到废纸篓</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>另一个程序已经在使用这个名称。仅当你刚刚设置了它时才允许。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>询问 AI</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>询问智能体：“%@”</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>账簿语言</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>账簿起始日</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>企业名称</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>买入、卖出、收入或费用</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>可执行</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>在“设置 → AI 智能体”中更改</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>选择标志</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>选择图片…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>结账</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>关闭 AI 面板（Ctrl+J）</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>结账至 %@？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>无法结账</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>无法保存你的回答</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>创建工作区</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>创建工作区…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>已为 %@ 创建“%@”</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>留在这台电脑上的复式记账。</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>拖动调整大小 · 双击恢复</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>会计年度开始</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>已折叠</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>自由职业</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>隐藏%@</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>它会加入你的工作区列表。智能体随后可以按你在“设置 → AI 智能体”中设定的权限在其中工作。</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Kelvo 账簿</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo 已锁定</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>业务类型</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>登录密码</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到废纸篓</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>移到废纸篓…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>将“%@”移到废纸篓？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>初始科目和税码的名称，以及发票的默认语言。应用本身保持自己的语言，之后可以随时重命名。</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>刚接触记账？</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>新建工作区</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>未保存到磁盘</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>未保存 · 示例</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>未签名</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>在设置中重新打开之前，当天及之前的内容都不能添加或更改。已对账并已付款的月份适合结账。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>打开工作区</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>正在打开 %@…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>产品</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>税率（%）</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>阅读“五分钟了解复式记账”</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>记录 %@ 交易</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>从列表中移除</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>报告货币</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>报告、预算和目标使用报告货币；账户仍可使用其他货币。期初余额的日期为账簿起始日的前一天。你将在设置清单中添加地址和税号。</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>销售税</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>示例账簿</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>保存为</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>已保存 · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>搜索与命令（Ctrl+K）</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>搜索、运行命令或询问 AI…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>设置 → 隐私与安全</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>显示%@</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>签名者</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>从精简开始</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>开始你自己的</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>初始科目表</translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>
            <numerusform>初始包含 %ld 个科目，没有税码。之后可在“科目表”中更改。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>
            <numerusform>初始包含 %ld 个科目和税码 %@。之后可随时更改。</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>切换工作区</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>销售税制</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>密码不正确。请重试。</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>该记录已不在账簿中，因此其编辑器已关闭。</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>此版本尚未提供 AI 聊天，因此问题没有发送。</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>此版本尚未提供 AI 聊天。</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>文件会移到废纸篓。在清空废纸篓之前，你仍可在文件管理器中将其恢复。智能体永远不能删除工作区。</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>此版本尚未提供此编辑器。</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>此版本尚未提供此页面。</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>此版本还不能验证你的密码，因此无法解锁。</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>输入 %@ 以确认</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>输入你登录这台电脑所用的密码。</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>增值税 · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>欢迎使用 Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>“设置 → AI 智能体”允许的操作，适用于你列表中的每个工作区</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>“设置 → AI 智能体”允许的操作，适用于 Kelvo 中打开的工作区</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>工作区</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>你的账簿只保存在这台电脑上</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>每个程序只会询问一次。如果另一个程序使用相同名称，Kelvo 会再次询问。</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>例如：Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>此版本尚未提供“%@”。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>科目</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>资金账户</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>定期项目</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>税码</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>单据</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>记录付款</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>记录退款</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>记录缴税</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>记录退税</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>标记为已申报</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>情景调整</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>导入银行对账单</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>设置方案</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>客户对账单</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>持仓</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>更新价格</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>导入交易</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>作废分录</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>AI 提供商</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>待处理的更改</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>公司价值</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>投资设置</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>代理机构、工作室、咨询</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>商店、电商、批发</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>一个人，接客户项目</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>只包含 Kelvo 运行所需的内容，其余随用随加</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>不征税</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>例如：8.25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>例如：11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>前往</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>科目与联系人</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>发票与供应商账单</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>分录</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>新建交易</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>新建发票</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>新建供应商账单</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>新建定期项目</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>新建科目</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>创建到期草稿</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>导入银行对账单…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>新建持仓</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>记录交易</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>从经纪商导入交易…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>立即备份</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>导出副本…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>开始我的账簿</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>为你的企业命名，选择科目表和货币。大约两分钟。</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>浏览示例</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio，一家有两年账簿的设计工作室。你在那里的任何操作都不会影响你自己的账簿。</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>打开文件…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>来自备份、会计师或另一台电脑的 .kelvo 文件。</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>新建工作区…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>打开示例账簿</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>企业资料…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>没有“%@”的结果</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>无分组</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>查找或创建分组</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>创建分组“%@”</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>此类型尚无分组。输入名称即可创建。</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>仅列出此账户类型的分组。</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>无法检查你的密码：%@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>第 %ld 期，共 %ld 期</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ 持有 %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@，分布于 %@</translation>
    </message>
    <message>
        <source>%@ in %@ [an amount in a month]</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ 未关联任何供应商账单</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ 未关联任何发票</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>%@ 对账单显示 %@ · 已对账</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@，因此保留。</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>
            <numerusform>%ld 个账户的名称、代码或分组匹配“%@”。</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>已隐藏 %ld 个归档账户</translation>
    </message>
    <message numerus="yes">
        <source>%ld characters</source>
        <translation>
            <numerusform>%ld 个字符</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries</source>
        <translation>
            <numerusform>%ld 笔分录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>
            <numerusform>%ld 笔分录使用了它，因此类型保持为 %@。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld groups</source>
        <translation>
            <numerusform>%ld 个分组</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>显示 %ld / %ld</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld 个已归档</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>银行、现金或卡账户会显示在“银行”中，并可对账。</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>五种类型的账户，按大多数企业的报表方式分组。可随时重命名、添加或归档账户；记录交易、发票和供应商账单后，余额会自动填入。</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>添加账户</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>在此添加账户</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>添加另一个银行账户即可解除。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>归档 %@？</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>已归档</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>开启“显示已归档”时也会搜索已归档账户。</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>已归档账户也会被搜索。</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>已归档 · 不在列表和选择器中显示。不能再记账到此处。</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>归档…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>资产</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>资产 = 负债 + 所有者权益 + 收入 − 费用</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>资产不等于 负债 + 所有者权益 + 收入 − 费用。有已过账分录借贷不平。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>已平衡</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>银行</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>银行账户</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>银行、现金和卡账户属于资产或负债：请选择“资产”或“负债”来标记。</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>供应商账单会将你欠供应商的款项记入此账户。</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>卡</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>卡</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>现金</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>现金账户</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>请先在账户表单中为此用途选择另一个账户。</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>复制代码</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>无法删除账户</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>无法移除分组</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>无法保存账户</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>贷方</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>借方</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>删除 %@？</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>删除账户</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>删除…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>与未结供应商账单不符</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>与未结发票不符</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>以前年度</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>%@ 收入</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>自 %@ 起的收入</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>以前年度未分配利润 · 未过账</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>编辑账户</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>汇兑损益</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>汇率产生的损益记在此处。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>分组操作</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>隐藏未使用</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>收入 − 费用</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>发票会将客户欠款记入此账户。</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>它会出现在科目表、选择器和报表中。</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>它没有分录，因此其他内容不会改变。可在“活动”中撤销。</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>它没有分录。</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>它将从列表和选择器中移除，且不能再记账。历史记录保留在账簿和所有报表中，可通过“恢复”找回。</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>
            <numerusform>其 %ld 个账户保留并移出分组。账簿不会有任何变化。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>
            <numerusform>其 %ld 笔分录和 %@ 仍计入 %@ 及所有报表。</numerusform>
        </translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>其账户保留并移出分组。账簿不会有任何变化。</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>其余额 %@ 仍计入合计。</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>其分录和 %@ 仍计入 %@ 及所有报表。</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>这是你唯一的银行账户，“银行”和交易都需要它。</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>最近分录</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>上次对账</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>了解科目表</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>负债</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>承担此用途期间已锁定。</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>合并到…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>大多数账户只用一种。多币种钱包可持有多种。</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>命名后即可添加</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>已搜索名称、代码和分组。</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>从未对账</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>在 %@ 中新建账户</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>下一个可用</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>尚无分录使用此账户，因此可以删除。</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>尚无分录</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>此账户尚未被使用，可从 … 菜单中删除。</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>此账户尚未被使用。它为应用承担用途，因此保留。</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>未设置：将以账簿币种 %@ 记账。</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>正常余额</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>尚未</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>尚未过账任何内容，因此所有账户均未使用。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>没有可显示的内容</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>差额 %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>唯一的银行账户</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>在总账中打开</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>选择一个，或输入名称以创建。</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>以前会计年度的利润。收入和费用每个会计年度重新开始，因此此行使账簿保持平衡。不会过账。</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>对账</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>移除分组</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>移除分组…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>移除分组“%@”？</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>重命名分组…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>搜索名称、代码或分组</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>正在搜索名称、代码和分组名称</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>显示已归档</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>显示已归档账户</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>显示在“银行”中，并可对账。</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>%@ 支出</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>自 %@ 起的支出</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>使用于</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>供应商账单使用</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>发票使用</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>可以重命名，但承担此用途期间不能删除、归档或更改类型。</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>你的初始科目表</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>例如：软件订阅</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>来自分组菜单</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>分组名称匹配</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>有余额</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>最近 %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>无分录</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>自 %@ 起无</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>1 笔分录</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>欠款</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>打开时显示</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>此处所有账户均未使用。关闭“隐藏未使用”即可查看。</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ 已存在于 %@ 中。</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ 将消失，其账户保留代码、名称和历史。账簿不会有任何变化。</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts in %@</source>
        <translation>
            <numerusform>%ld 个账户，位于 %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>选择分组</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>无法合并分组</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>无法重命名分组</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>并入</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>将 %@ 合并到…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>合并到 %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>账簿不会有任何变化。</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>仅列出 %@ 中的分组。</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld accounts.</source>
        <translation>
            <numerusform>在全部 %ld 个账户上重命名。</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>在其账户上重命名。</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>%@ 中没有可合并的其他分组。重命名即可创建一个。</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>草稿</translation>
    </message>
    <message numerus="yes">
        <source>%ld pages</source>
        <translation>
            <numerusform>%ld 页</numerusform>
        </translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>完整发票</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>付款请求 · 第 %ld 期，共 %ld 期</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>适合</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>已不在账簿中</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>此文档已被删除或撤销。</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>无法生成预览</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>请改用“导出 PDF”。</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>无法导出</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>用密码保护 PDF</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>只有输入密码才能打开。请通过消息或电话单独发送密码。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>至少使用 6 个字符。</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>密码至少使用 6 个字符，或取消勾选“用密码保护 PDF”。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>与 PDF 完全一致</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>适合页面，或以 100% 显示</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld 张供应商账单仍未结清（%@），位于 %@。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld 张发票仍未结清（%@），位于 %@。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 张供应商账单仍未结清（%@），位于 %@。</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 张发票仍未结清（%@），位于 %@。</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>已开出的供应商账单仍在 %@ 上结算：其付款、退款和贷项通知单会冲销开票时的账户。</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>选择账户</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>无法切换账户</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>从现在起，每张新供应商账单都会将你的欠款记入 %@。</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>从现在起，每张新发票都会将客户欠款记入 %@。</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>从现在起，汇兑损益记入 %@。</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>将此用途交给</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>已开出的发票仍在 %@ 上结算：其收款、退款和贷项通知单会冲销开票时的账户。</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>尚无其他账户可承担此用途：请先添加一个同类型的账户。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>过往分录不会移动：%@ 保留其 %@ 及历史记录。</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>切换…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>它们会在那里结清，因此两个账户会在一段时间内都有余额；账龄分析和面板中的核对会将其合计。</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>使用 %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>将 %@ 用于供应商账单</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>将 %@ 用于供应商账单？</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>将 %@ 用于汇兑损益？</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>将 %@ 用于发票</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>将 %@ 用于发票？</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>你可以随时在此切换回来。</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo 正在尝试%@。</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>输入你的登录密码以允许此操作。</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · 无汇率</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近活动</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>以 %@ 计</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ 为其所有发票固定了分隔符，因此这张%@发票写作 %@，而不是 %@。</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>这张发票使用%@和%@，因此金额写作 %@。</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>你的账簿仍使用%@（%@）。</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>此发票上金额的写法</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@，基数 %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>接受人</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>账户名</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>应付金额</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>本期应付</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>金额大写</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>已付金额</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>收件人：%@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>应付余额</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>银行</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>发票开具后将打印银行信息。</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>供应商账单</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>来自 %@ 的供应商账单</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>已于 %@ 全额开票，分期付款</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>开票给</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>支行、SWIFT 或 IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>承前页</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>转下页</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>合同总额</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>贷项通知单</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>贷项合计</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>已冲抵</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>日期、姓名和签名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>草稿 · 尚未开具，请勿付款。</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>For</source>
        <translation>用于</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>内部副本</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>供应商账单的内部副本。</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>发票</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>发票 %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>发票总额</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>开具日期</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>本次后剩余</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>待付</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>下次付款</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>尚未设置 %@ 银行账户。请向 %@ 索取付款信息。</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>尚未支付</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>无需再付</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>开具时分配编号</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>已付清</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>已于 %@ 全额付清。谢谢！</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>已付至今</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>部分已付</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>付款至</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>银行转账付款</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>付款计划</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>付款请求</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>付款优先冲抵最早的一期。</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>如有疑问：%@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>报价单</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>已收 %@ / %@ · %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考号</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>应退款</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>盖章和签名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>小计</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>小计 · 含折扣</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>税号 %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>注册号 %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>期</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>条款</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld 次付款</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld 次付款，已全额开票</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>感谢您的惠顾。</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>本贷项通知单</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>本贷项通知单冲减发票 %@。</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>此发票已作废。请勿付款。</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>此笔付款结清发票 %@。</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>本次请求</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>合计（%@）</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>本期应付合计</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>未付</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>有效期至</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>供应商贷项</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>已作废</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>续</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>内部副本</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>第 %ld 期，共 %ld 期</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>直接记入此账户的分录不属于任何供应商账单，因此永远不会显示为待付款项。</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>直接记入此账户的分录不属于任何发票，因此不会要求任何人支付。请使用发票，或记入其他账户。</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>账簿中</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>与未结供应商账单一致</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>与未结发票一致</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>未关联单据</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>未结供应商账单</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>未结发票</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>以%@和%@为 %@ 打印。应用界面仍为 %@。</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>账簿开始之前</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>点击打开总账</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>月末余额</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>月度合计</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>账簿始于 %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ 尚未开始。日期在此期间的分录行过账后将显示在这里。</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>账簿已结账至 %@ · 以上各行不可更改</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>期末余额 · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>会计年度 %@ · 设置 › 会计年度与结账</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>新会计年度 · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>新会计年度 · %@ · 余额从 0 重新开始</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>%@ 中没有分录行。余额没有变化。</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>期初余额 · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>截至 %@ 的会计年度利润 · 于 %@ 计入</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>自会计年度开始 · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>%@ 之前各会计年度的利润，由收入和费用计算得出 · 已计入期初余额</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>账簿的会计年度被设为从第 %ld 个月开始，而该月份不存在，因此可选日期从%@起计算年度。</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>无法更改品牌</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>无法更改语言</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>客户的语言 · %@</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>智能体</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>询问智能体</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>导出副本…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>此屏幕的帮助</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>隐藏边栏</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>导入并合并…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>导入银行对账单…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Kelvo 帮助</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>新建交易…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>新建工作区…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>打开全新的示例账簿</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>重做“%@”</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>搜索和命令…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>显示边栏</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>切换工作区…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>撤销“%@”</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>%@ created “%@”</source>
        <translation>%@ 创建了“%@”</translation>
    </message>
    <message>
        <source>%@ per 1 %@</source>
        <translation>每 1 %2$@ 合 %1$@</translation>
    </message>
    <message>
        <source>%@ proposes a setup for %@</source>
        <translation>%@ 为 %@ 提议了一套设置</translation>
    </message>
    <message>
        <source>%@ rate on %@</source>
        <translation>%@ 汇率（%@）</translation>
    </message>
    <message>
        <source>1 problem to fix</source>
        <translation>有 1 个问题需要解决</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Accounts [money accounts]</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Accounts &amp; settings</source>
        <translation>账户与设置</translation>
    </message>
    <message>
        <source>Accounts, entries, reports, activity, contacts</source>
        <translation>账户、分录、报表、活动、联系人</translation>
    </message>
    <message>
        <source>Add and change brands; delete only brands without invoices</source>
        <translation>添加和更改品牌；只能删除没有发票的品牌</translation>
    </message>
    <message>
        <source>Add and edit customers and vendors</source>
        <translation>添加和编辑客户与供应商</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Agents are waiting for you</source>
        <translation>有智能体在等你</translation>
    </message>
    <message>
        <source>An agent</source>
        <translation>某个智能体</translation>
    </message>
    <message>
        <source>Apply setup</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>批准</translation>
    </message>
    <message>
        <source>Approve all (%ld)</source>
        <translation>全部批准（%ld）</translation>
    </message>
    <message>
        <source>Balanced · Apply will post one opening entry dated %@</source>
        <translation>已平衡 · 应用后将记一笔日期为 %@ 的期初分录</translation>
    </message>
    <message>
        <source>Balances on %@ · the books start %@</source>
        <translation>%@ 的余额 · 账簿从 %@ 开始</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>品牌</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>已更改</translation>
    </message>
    <message>
        <source>Chart of accounts, opening balances, tax codes, business details</source>
        <translation>会计科目表、期初余额、税码、企业信息</translation>
    </message>
    <message>
        <source>Create, edit, issue, credit and void them; payments and refunds</source>
        <translation>创建、编辑、开具、冲销和作废；收款和退款</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>拒绝</translation>
    </message>
    <message numerus="yes">
        <source>Decline %ld changes?</source>
        <translation>
            <numerusform>拒绝 %ld 项更改？</numerusform>
        </translation>
    </message>
    <message>
        <source>Decline all</source>
        <translation>全部拒绝</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差额</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Discard the setup from %@?</source>
        <translation>放弃 %@ 提议的设置？</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Holdings, trades, prices and month-end revaluation</source>
        <translation>持仓、交易、价格和月末重估</translation>
    </message>
    <message>
        <source>Income tax rate</source>
        <translation>所得税税率</translation>
    </message>
    <message>
        <source>Invoice language</source>
        <translation>发票语言</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>Legal name</source>
        <translation>法定名称</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New account %@ needs a name and a type (asset, liability, equity, income or expense).</source>
        <translation>新账户 %@ 需要名称和类型（资产、负债、所有者权益、收入或费用）。</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>No %@ rate for %@. Add one to rates or give the line a rate.</source>
        <translation>没有 %@ 在 %@ 的汇率。请在汇率中添加一个，或为该行指定汇率。</translation>
    </message>
    <message>
        <source>No account with code %@, and the proposal doesn’t add one.</source>
        <translation>没有代码为 %@ 的账户，提议中也没有添加。</translation>
    </message>
    <message>
        <source>Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over again.</source>
        <translation>其中的内容都不会应用。会告知 %@ 已被放弃。你的文件会保留；你可以再次交给它。</translation>
    </message>
    <message>
        <source>Nothing in them is made. The agents are told they were declined.</source>
        <translation>其中的内容都不会执行。会告知智能体这些更改已被拒绝。</translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation>没有等待中的内容。</translation>
    </message>
    <message>
        <source>Opening balances are dated</source>
        <translation>期初余额日期</translation>
    </message>
    <message>
        <source>Opening balances need a date: the day before the books start.</source>
        <translation>期初余额需要一个日期：账簿开始的前一天。</translation>
    </message>
    <message>
        <source>Opening balances on %@ are in a closed period (closed through %@).</source>
        <translation>%@ 的期初余额位于已结账期间（已结账至 %@）。</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ are dated on or before it.</source>
        <translation>%@ 的期初余额必须早于其他所有分录，但 %@ 的日期在当天或之前。</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ is dated on or before it.</source>
        <translation>%@ 的期初余额必须早于其他所有分录，但 %@ 的日期在当天或之前。</translation>
    </message>
    <message>
        <source>Other accounts already in the books stay as they are: %ld.</source>
        <translation>账簿中已有的其他账户保持不变：%ld 个。</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>规划</translation>
    </message>
    <message>
        <source>Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can undo from Activity.</source>
        <translation>预览 · 在你应用之前不会记录任何内容。应用会产生一项标记为 %@ 所做的更改，你可以在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>简介</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Read books &amp; reports</source>
        <translation>查看账簿和报表</translation>
    </message>
    <message>
        <source>Record and import transactions, categories, rates, rules</source>
        <translation>记录和导入交易、类别、汇率、规则</translation>
    </message>
    <message>
        <source>Record, edit, post and void entries</source>
        <translation>记录、编辑、过账和作废分录</translation>
    </message>
    <message>
        <source>Recurring items, budgets, goals and scenarios</source>
        <translation>定期项目、预算、目标和情景</translation>
    </message>
    <message>
        <source>Registration number</source>
        <translation>注册号</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>已重命名</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
    <message>
        <source>Tax &amp; settings</source>
        <translation>税务与设置</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>税号</translation>
    </message>
    <message>
        <source>Tax code %@ needs a liability account for the tax (payable_account_code).</source>
        <translation>税码 %@ 需要一个用于税款的负债账户（payable_account_code）。</translation>
    </message>
    <message>
        <source>The balances were %@ short on the credit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>余额在贷方少了 %@，因此差额计入 %@。请与会计师的数字核对；之后你可以用一笔分录把它转走。</translation>
    </message>
    <message>
        <source>The balances were %@ short on the debit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>余额在借方少了 %@，因此差额计入 %@。请与会计师的数字核对；之后你可以用一笔分录把它转走。</translation>
    </message>
    <message>
        <source>The fiscal year can’t start in month %ld; use %ld–%ld.</source>
        <translation>会计年度不能从 %ld 月开始；请使用 %ld–%ld。</translation>
    </message>
    <message>
        <source>The proposal couldn’t be checked: ask %@ to send it again.</source>
        <translation>无法检查该提议：请让 %@ 重新发送。</translation>
    </message>
    <message>
        <source>This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.</source>
        <translation>按现状无法应用：%@ 请让 %@ 修正，或放弃它。</translation>
    </message>
    <message>
        <source>Tick statement lines against the books; finishing needs Allow</source>
        <translation>将对账单行与账簿勾对；完成需要“允许”</translation>
    </message>
    <message>
        <source>Total · %@</source>
        <translation>合计 · %@</translation>
    </message>
    <message>
        <source>Transactions &amp; categories</source>
        <translation>交易与类别</translation>
    </message>
    <message>
        <source>Was %@</source>
        <translation>原为 %@</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>You asked to approve these kinds of changes yourself. Each was checked against the books; approving makes it exactly as shown.</source>
        <translation>你选择亲自批准这类更改。每项都已对照账簿检查过；批准后会完全按所示执行。</translation>
    </message>
    <message>
        <source>%@ + %@ interest back · or renew it</source>
        <translation>收回 %@ + 利息 %@ · 或续期</translation>
    </message>
    <message>
        <source>%@ / mo</source>
        <translation>%@ / 月</translation>
    </message>
    <message>
        <source>%@ above %@</source>
        <translation>%1$@ 高于 %2$@</translation>
    </message>
    <message>
        <source>%@ back · or renew it</source>
        <translation>收回 %@ · 或续期</translation>
    </message>
    <message>
        <source>%@ back, with interest</source>
        <translation>收回 %@，含利息</translation>
    </message>
    <message>
        <source>%@ bill due %@</source>
        <translation>%1$@ 的供应商账单 %2$@ 到期</translation>
    </message>
    <message>
        <source>%@ days</source>
        <translation>%@ 天</translation>
    </message>
    <message>
        <source>%@ down to %@</source>
        <translation>%1$@ 降至 %2$@</translation>
    </message>
    <message>
        <source>%@ drafted %@</source>
        <translation>%1$@ 起草了 %2$@</translation>
    </message>
    <message>
        <source>%@ has no price yet</source>
        <translation>%@ 还没有价格</translation>
    </message>
    <message>
        <source>%@ in investments</source>
        <translation>投资 %@</translation>
    </message>
    <message>
        <source>%@ is a draft</source>
        <translation>%@ 是草稿</translation>
    </message>
    <message>
        <source>%@ is due %@</source>
        <translation>%1$@ 于 %2$@ 到期</translation>
    </message>
    <message>
        <source>%@ is overdue</source>
        <translation>%@ 已逾期</translation>
    </message>
    <message>
        <source>%@ matures %@</source>
        <translation>%1$@ 于 %2$@ 到期</translation>
    </message>
    <message>
        <source>%@ monthly recurring revenue</source>
        <translation>月度经常性收入 %@</translation>
    </message>
    <message>
        <source>%@ months</source>
        <translation>%@ 个月</translation>
    </message>
    <message>
        <source>%@ net income a month</source>
        <translation>每月净利润 %@</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%1$@ / %2$@</translation>
    </message>
    <message>
        <source>%@ over budget</source>
        <translation>%@ 超出预算</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>欠款 %@</translation>
    </message>
    <message>
        <source>%@ owed so far</source>
        <translation>目前应缴 %@</translation>
    </message>
    <message>
        <source>%@ pays interest %@</source>
        <translation>%1$@ 于 %2$@ 付息</translation>
    </message>
    <message>
        <source>%@ price is a month old</source>
        <translation>%@ 的价格已有一个月未更新</translation>
    </message>
    <message>
        <source>%@ revenue a month</source>
        <translation>每月收入 %@</translation>
    </message>
    <message>
        <source>%@ under %@</source>
        <translation>%1$@ 低于 %2$@</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps to look over</source>
        <translation>
            <numerusform>%ld 项 AI 应用的更改待查看</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve or decline</source>
        <translation>
            <numerusform>%ld 项更改待批准或拒绝</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings at market haven’t been revalued for the month end</source>
        <translation>
            <numerusform>%ld 项按市价计量的持仓尚未按月末重估</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices overdue</source>
        <translation>
            <numerusform>%ld 张发票逾期</numerusform>
        </translation>
    </message>
    <message>
        <source>All clear. Nothing needs you right now.</source>
        <translation>一切就绪，目前没有需要你处理的事项。</translation>
    </message>
    <message>
        <source>Already in your books · each can be undone</source>
        <translation>已记入账簿 · 每项都可撤销</translation>
    </message>
    <message>
        <source>Cash above %@</source>
        <translation>现金高于 %@</translation>
    </message>
    <message>
        <source>Cash covers %@ months of costs</source>
        <translation>现金可覆盖 %@ 个月的成本</translation>
    </message>
    <message>
        <source>Cash stays above %@</source>
        <translation>现金保持在 %@ 以上</translation>
    </message>
    <message>
        <source>Close %@</source>
        <translation>结账 %@</translation>
    </message>
    <message>
        <source>Code %@</source>
        <translation>代码 %@</translation>
    </message>
    <message>
        <source>Couldn’t revalue the investments</source>
        <translation>无法重估投资</translation>
    </message>
    <message>
        <source>Customers pay within %@ days</source>
        <translation>客户在 %@ 天内付款</translation>
    </message>
    <message>
        <source>From AI apps</source>
        <translation>来自 AI 应用</translation>
    </message>
    <message>
        <source>Goal behind</source>
        <translation>目标落后</translation>
    </message>
    <message>
        <source>Guardrail breached</source>
        <translation>突破警戒线</translation>
    </message>
    <message>
        <source>Its value on Investments and in your reports is out of date</source>
        <translation>其在投资和报表中的价值已过时</translation>
    </message>
    <message>
        <source>Keep %@ under %@ a month</source>
        <translation>每月 %1$@ 控制在 %2$@ 以内</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>资金</translation>
    </message>
    <message>
        <source>No changes yet</source>
        <translation>还没有更改</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Open Kelvo to confirm it. %@</source>
        <translation>打开 Kelvo 进行确认。%@</translation>
    </message>
    <message>
        <source>Open Kelvo to make it. %@</source>
        <translation>打开 Kelvo 进行创建。%@</translation>
    </message>
    <message>
        <source>Open all activity</source>
        <translation>打开全部活动</translation>
    </message>
    <message>
        <source>Overdue invoices under %@ of receivables</source>
        <translation>逾期发票低于应收账款的 %@</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>Quote %@ expires %@</source>
        <translation>报价单 %1$@ 于 %2$@ 到期</translation>
    </message>
    <message>
        <source>Reconcile your banks and lock the month. %@</source>
        <translation>对账银行账户并锁定本月。%@</translation>
    </message>
    <message>
        <source>Recurring entry ready: %@</source>
        <translation>定期分录已就绪：%@</translation>
    </message>
    <message>
        <source>Reminder: %@</source>
        <translation>提醒：%@</translation>
    </message>
    <message>
        <source>Renew it or move the money.</source>
        <translation>续期或转移资金。</translation>
    </message>
    <message>
        <source>Repeating bill due: %@</source>
        <translation>定期供应商账单到期：%@</translation>
    </message>
    <message>
        <source>Repeating invoice due: %@</source>
        <translation>定期发票到期：%@</translation>
    </message>
    <message>
        <source>Revalue</source>
        <translation>重估</translation>
    </message>
    <message numerus="yes">
        <source>Revalue %ld holdings at %@ market prices?</source>
        <translation>
            <numerusform>按 %2$@ 的市价重估 %1$ld 项持仓？</numerusform>
        </translation>
    </message>
    <message>
        <source>Revalue 1 holding at %@ market prices?</source>
        <translation>按 %@ 的市价重估 1 项持仓？</translation>
    </message>
    <message>
        <source>Revalue investments for %@</source>
        <translation>重估 %@ 的投资</translation>
    </message>
    <message>
        <source>Send a reminder if you need to.</source>
        <translation>如有需要，请发送提醒。</translation>
    </message>
    <message>
        <source>Tax deadline %@: %@</source>
        <translation>税务截止 %@：%@</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>待查看</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update prices so values and month end stay right.</source>
        <translation>更新价格，使价值和月末数据保持准确。</translation>
    </message>
    <message>
        <source>spending</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>待你处理</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@，汇率 %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ 尚未开始</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ 仅包含 %ld 笔已作废分录。它们不计入余额，并以删除线显示在“交易”中（显示已作废）。</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ 仅包含 1 笔已作废分录。它不计入余额，并以删除线显示在“交易”中（显示已作废）。</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ 仅包含已作废分录。它们以删除线显示，不计入合计或余额。</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries match “%@”.</source>
        <translation>
            <numerusform>%ld 笔分录与“%@”匹配。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld lines</source>
        <translation>
            <numerusform>%ld 行</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld / %ld 个科目匹配 · %ld 个已隐藏</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld / %ld 笔分录</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld / %ld 行与“%@”匹配</translation>
    </message>
    <message numerus="yes">
        <source>%ld voided</source>
        <translation>
            <numerusform>%ld 笔已作废</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries</source>
        <translation>
            <numerusform>%ld 笔已作废分录</numerusform>
        </translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>搜索会涵盖所有日期</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>添加者</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>用借贷调整科目，不涉及现金</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>所有科目</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>资产科目 · 正常余额在借方</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>余额计入该科目的每一行，无论是否匹配。</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>银行存入</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>银行支出</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>在你的两个账户之间</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>账簿已结账至 %@。这些行无法更改。如需更正，请在 设置 › 会计年度与结账 中重新打开期间，或在未结账的月份过账一笔调整。</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>修改者</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已结账</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>已结账至 %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>期末 · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>贷</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>贷方</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>贷方 · 匹配</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>借方 = 贷方</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>借方</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>借方 · 匹配</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>差额 %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>借</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>借 %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>由 %@ 起草</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>以前年度未分配利润并未过账：Kelvo 与试算平衡表和资产负债表一样，根据收入和费用计算出来，并在这里计入该科目。你的账簿不会有任何变化。</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>已编辑</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>手动录入</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>此日期及之前的分录无法更改。请在设置中重新打开。</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>所有者权益科目 · 正常余额在贷方</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>费用科目 · 正常余额在借方</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>费用科目在每个会计年度的第一天（%@）从零重新开始。以前年度的 %@ 属于资产负债表中的所有者权益，不属于此余额。</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>已导入 · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>流入</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>含 %@，汇率 %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>收入科目 · 正常余额在贷方</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>收入科目在每个会计年度的第一天（%@）从零重新开始。以前年度的 %@ 属于资产负债表中的所有者权益，不属于此余额。</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>日记账分录</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>日记账分录 · 在科目之间转移金额，不涉及现金</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>分录行</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>日记账</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>负债科目 · 正常余额在贷方</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>明细</translation>
    </message>
    <message>
        <source>Lines [count]</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>日期在此期间内的行过账后会显示在这里。</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>由 %@ 完成</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>与 %@ 的利润表一致</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>资金流入</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>资金流出</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>净额</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>净变动</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>没有分录</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>还没有交易</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>未平衡</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>没有匹配项</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>%@ 至 %@ 之间没有任何过账。</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>在总分类账中打开 · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>在交易中打开</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>从总分类账打开 · %@，%@。返回可回到那里。</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>期初 · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>流出</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>已对账</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>使用“新建交易”（Ctrl+Shift+N）记录资金流入、流出或日记账分录。</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>定期 · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>销售、收款或存入</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>搜索摘要、编号或联系人</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>搜索摘要、编号、联系人、科目或金额</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>正在搜索所有日期</translation>
    </message>
    <message numerus="yes">
        <source>Show %ld more lines</source>
        <translation>
            <numerusform>再显示 %ld 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>再显示 1 行</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>显示较少行</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>显示已作废</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>支出、供应商账单付款或取款</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>拆分 · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>已搜索所有日期。</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>已搜索所有日期：摘要、编号、联系人、对方科目和金额。</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>贷方合计</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>借方合计</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>请尝试其他期间、科目或搜索。</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>撤销 %@ 的此项更改</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>已作废分录以删除线保留在账簿中，不计入。</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>是 · 对账单 %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>所有行</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>持有 %@，按每笔分录的汇率以 %@ 显示</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>/ %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>每个会计年度从零开始</translation>
    </message>
    <message>
        <source>%@ back</source>
        <translation>应退 %@</translation>
    </message>
    <message>
        <source>%@ billed</source>
        <translation>已开票 %@</translation>
    </message>
    <message>
        <source>%@ changed while you were editing</source>
        <translation>你编辑期间 %@ 已被更改</translation>
    </message>
    <message>
        <source>%@ due back to you</source>
        <translation>应退还给你 %@</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or enter a vendor credit.</source>
        <translation>%@ 已有付款或贷项。你仍可更改描述、备注和未来的日期。要更改金额，请先移除付款或录入供应商贷项。</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or issue a credit note.</source>
        <translation>%@ 已有付款或贷项。你仍可更改描述、备注和未来的日期。要更改金额，请先移除付款或开具贷项通知单。</translation>
    </message>
    <message>
        <source>%@ is already used</source>
        <translation>%@ 已被使用</translation>
    </message>
    <message>
        <source>%@ is owed %@</source>
        <translation>应付给 %@ %@</translation>
    </message>
    <message>
        <source>%@ left</source>
        <translation>剩余 %@</translation>
    </message>
    <message>
        <source>%@ left of %@</source>
        <translation>%2$@ 中剩余 %1$@</translation>
    </message>
    <message>
        <source>%@ left to pay</source>
        <translation>剩余 %@</translation>
    </message>
    <message>
        <source>%@ left to pay [money in]</source>
        <translation>待收 %@</translation>
    </message>
    <message>
        <source>%@ more than is owed</source>
        <translation>比欠款多 %@</translation>
    </message>
    <message>
        <source>%@ over the total %@</source>
        <translation>超出总额 %2$@ %1$@</translation>
    </message>
    <message>
        <source>%@ owed back</source>
        <translation>应退还 %@</translation>
    </message>
    <message>
        <source>%@ owes you %@: credits came after you had paid in full. Record the refund when it reaches your bank.</source>
        <translation>%@ 欠你 %@：你全额付款后才收到贷项。退款到账后请记录。</translation>
    </message>
    <message>
        <source>%@ paid of %@</source>
        <translation>已付 %@ / %@</translation>
    </message>
    <message>
        <source>%@ received of %@</source>
        <translation>已收 %@ / %@</translation>
    </message>
    <message>
        <source>%@ short of the total %@</source>
        <translation>距总额 %2$@ 还差 %1$@</translation>
    </message>
    <message>
        <source>%@ was already paid, so a refund is now due.</source>
        <translation>%@ 已付清，因此现在应退款。</translation>
    </message>
    <message>
        <source>%@ was already paid, so they owe you a refund.</source>
        <translation>%@ 已付清，因此对方应向你退款。</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills</source>
        <translation>
            <numerusform>%ld 张供应商账单</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld d</source>
        <translation>%ld天</translation>
    </message>
    <message numerus="yes">
        <source>%ld days</source>
        <translation>
            <numerusform>%ld 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before</source>
        <translation>
            <numerusform>提前 %ld 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days late</source>
        <translation>
            <numerusform>逾期 %ld 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days left</source>
        <translation>
            <numerusform>还剩 %ld 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay once issued</source>
        <translation>
            <numerusform>开具后 %ld 天内付款</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts</source>
        <translation>
            <numerusform>%ld 份草稿</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices</source>
        <translation>
            <numerusform>%ld 张发票</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld open</source>
        <translation>
            <numerusform>%ld 张未结</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld pages · not saved yet</source>
        <translation>
            <numerusform>%ld 页 · 尚未保存</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld paid</source>
        <translation>
            <numerusform>%ld 张已结清</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quotes</source>
        <translation>
            <numerusform>%ld 份报价单</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld terms</source>
        <translation>
            <numerusform>%ld 期</numerusform>
        </translation>
    </message>
    <message>
        <source>10% or 500</source>
        <translation>10% 或 500</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 周</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ is due on %@.</source>
        <translation>温馨提醒：发票 %@ 金额 %@，到期日为 %@。</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ was due on %@.</source>
        <translation>温馨提醒：发票 %@ 金额 %@，已于 %@ 到期。</translation>
    </message>
    <message>
        <source>A quote is the price you send before the work starts. When the customer says yes, turn it into an invoice in one click.</source>
        <translation>报价单是开工前发送的价格。客户同意后，一键即可转为发票。</translation>
    </message>
    <message>
        <source>A quote isn’t in your books. When the customer says yes, turn it into an invoice.</source>
        <translation>报价单不计入账簿。客户同意后，请将其转为发票。</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>已接受</translation>
    </message>
    <message>
        <source>Accepted this year</source>
        <translation>今年已接受</translation>
    </message>
    <message>
        <source>Accepted · became %@</source>
        <translation>已接受 · 已转为 %@</translation>
    </message>
    <message>
        <source>Add a line with a price first. The terms split the invoice total, so there’s nothing to split yet.</source>
        <translation>请先添加一行带价格的明细。分期是拆分发票总额，目前还没有可拆分的金额。</translation>
    </message>
    <message>
        <source>Add discount</source>
        <translation>添加折扣</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>添加行</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>添加分期</translation>
    </message>
    <message>
        <source>Adds up to %@</source>
        <translation>合计 %@</translation>
    </message>
    <message>
        <source>All [invoices tab]</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>All brands</source>
        <translation>所有品牌</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>所有客户</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>所有供应商</translation>
    </message>
    <message>
        <source>Amounts are locked</source>
        <translation>金额已锁定</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Awaiting reply</source>
        <translation>等待回复</translation>
    </message>
    <message>
        <source>Awaiting reply · valid until %@ · %@</source>
        <translation>等待回复 · 有效期至 %@ · %@</translation>
    </message>
    <message>
        <source>Balance %@</source>
        <translation>余额 %@</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>供应商账单日期</translation>
    </message>
    <message>
        <source>Bill each term on its date</source>
        <translation>每期在其日期开票</translation>
    </message>
    <message>
        <source>Bill the whole amount now</source>
        <translation>现在开票全部金额</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>已开票</translation>
    </message>
    <message>
        <source>Billed on %@</source>
        <translation>于 %@ 开票</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>醒目</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>已入账</translation>
    </message>
    <message>
        <source>Booked to %@</source>
        <translation>记入 %@</translation>
    </message>
    <message>
        <source>Booked when issued (%@)</source>
        <translation>开具时入账（%@）</translation>
    </message>
    <message>
        <source>Change in Invoice design</source>
        <translation>在发票设计中更改</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <source>Correct an issued bill</source>
        <translation>更正已录入的供应商账单</translation>
    </message>
    <message>
        <source>Correct an issued invoice</source>
        <translation>更正已开具的发票</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>无法删除</translation>
    </message>
    <message>
        <source>Couldn’t issue %@</source>
        <translation>无法开具 %@</translation>
    </message>
    <message>
        <source>Couldn’t record the payment</source>
        <translation>无法记录付款</translation>
    </message>
    <message>
        <source>Couldn’t record the refund</source>
        <translation>无法记录退款</translation>
    </message>
    <message>
        <source>Couldn’t remove the payment</source>
        <translation>无法移除付款</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>无法保存</translation>
    </message>
    <message>
        <source>Couldn’t save %@</source>
        <translation>无法保存 %@</translation>
    </message>
    <message>
        <source>Couldn’t void %@</source>
        <translation>无法作废 %@</translation>
    </message>
    <message>
        <source>Create an invoice, issue it to post it to your books, then record payments as they arrive.</source>
        <translation>创建发票，开具后记入账簿，收到款项时再记录收款。</translation>
    </message>
    <message>
        <source>Create draft</source>
        <translation>创建草稿</translation>
    </message>
    <message>
        <source>Credit date</source>
        <translation>贷项日期</translation>
    </message>
    <message>
        <source>Credit note %@ · %@</source>
        <translation>贷项通知单 %@ · %@</translation>
    </message>
    <message>
        <source>Credit note for</source>
        <translation>贷项对应</translation>
    </message>
    <message>
        <source>Credit note for %@</source>
        <translation>%@ 的贷项通知单</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>贷项通知单</translation>
    </message>
    <message>
        <source>Credit note…</source>
        <translation>贷项通知单…</translation>
    </message>
    <message>
        <source>Credits %@ · %@</source>
        <translation>冲减 %@ · %@</translation>
    </message>
    <message>
        <source>Credits came after it was paid in full · you owe it back</source>
        <translation>全额付清后才有贷项 · 需退还</translation>
    </message>
    <message>
        <source>Credits came after the invoice was paid in full. Record the refund when you send the money back.</source>
        <translation>发票全额付清后才开具贷项。退回款项时请记录退款。</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>Delete draft…</source>
        <translation>删除草稿…</translation>
    </message>
    <message>
        <source>Delete quote…</source>
        <translation>删除报价单…</translation>
    </message>
    <message numerus="yes">
        <source>Draft · %ld days to pay once issued</source>
        <translation>
            <numerusform>草稿 · 开具后 %ld 天内付款</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft · due %@ once entered</source>
        <translation>草稿 · 录入后 %@ 到期</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you enter it, so nothing is owed yet.</source>
        <translation>草稿。录入前不计入账簿，因此尚无欠款。</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you issue it, so nothing is owed yet.</source>
        <translation>草稿。开具前不计入账簿，因此尚无欠款。</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you enter it.</source>
        <translation>由 %@ 起草。录入前不计入账簿。</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t sent or in your books until you issue it.</source>
        <translation>由 %@ 起草。开具前不会发送，也不计入账簿。</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>草稿</translation>
    </message>
    <message>
        <source>Due back after this</source>
        <translation>此后应退余额</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Due in</source>
        <translation>到期时间</translation>
    </message>
    <message>
        <source>Due in 7 days</source>
        <translation>7 天内到期</translation>
    </message>
    <message>
        <source>Due in 7, 15, 30 or 45 days</source>
        <translation>7、15、30 或 45 天后到期</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>今天到期</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Each term is billed on its date: it becomes income and is owed then.</source>
        <translation>每期在其日期开票：届时计入收入并应收。</translation>
    </message>
    <message>
        <source>Edit %@</source>
        <translation>编辑 %@</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>编辑详情</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <translation>编辑汇率</translation>
    </message>
    <message>
        <source>Email reminder</source>
        <translation>邮件提醒</translation>
    </message>
    <message>
        <source>Enter a bill when it arrives, then record the payment when you pay it.</source>
        <translation>供应商账单到达时录入，付款时再记录付款。</translation>
    </message>
    <message>
        <source>Enter bill</source>
        <translation>录入供应商账单</translation>
    </message>
    <message>
        <source>Enter vendor credit</source>
        <translation>录入供应商贷项</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld days</source>
        <translation>
            <numerusform>每 %ld 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months</source>
        <translation>
            <numerusform>每 %ld 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks</source>
        <translation>
            <numerusform>每 %ld 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years</source>
        <translation>
            <numerusform>每 %ld 年</numerusform>
        </translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>每 2 周</translation>
    </message>
    <message>
        <source>Exchange gain</source>
        <translation>汇兑收益</translation>
    </message>
    <message>
        <source>Exchange loss</source>
        <translation>汇兑损失</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Expired %@</source>
        <translation>已于 %@ 过期</translation>
    </message>
    <message>
        <source>First due</source>
        <translation>首期到期</translation>
    </message>
    <message>
        <source>For bill</source>
        <translation>对应供应商账单</translation>
    </message>
    <message>
        <source>For goods or finished work. All income today; the terms only set when it’s paid.</source>
        <translation>适用于商品或已完成的工作。收入今天全部入账；分期只决定付款时间。</translation>
    </message>
    <message>
        <source>For work done over time. Each term becomes income, and is owed, on its own date.</source>
        <translation>适用于持续一段时间的工作。每期在各自日期计入收入并应收。</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>正式</translation>
    </message>
    <message>
        <source>Full refund</source>
        <translation>全额退款</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>您好，</translation>
    </message>
    <message>
        <source>If you’ve already paid, thank you, and please ignore this note.</source>
        <translation>如您已付款，谢谢，请忽略此消息。</translation>
    </message>
    <message numerus="yes">
        <source>In %ld days</source>
        <translation>
            <numerusform>%ld 天后</numerusform>
        </translation>
    </message>
    <message>
        <source>Into account</source>
        <translation>存入账户</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>开具</translation>
    </message>
    <message>
        <source>Issue as %@</source>
        <translation>开具为 %@</translation>
    </message>
    <message>
        <source>Issue credit note</source>
        <translation>开具贷项通知单</translation>
    </message>
    <message>
        <source>Issued before these books started, so it’s part of the opening balances.</source>
        <translation>在本账簿开始之前开具，因此属于期初余额。</translation>
    </message>
    <message>
        <source>Issued, then voided</source>
        <translation>已开具，后作废</translation>
    </message>
    <message>
        <source>It lowers what %@ owes on %@; it isn’t money in or out.</source>
        <translation>它减少 %@ 在 %@ 上的欠款；不涉及资金收付。</translation>
    </message>
    <message>
        <source>It lowers what you owe %@ on %@; it isn’t money in or out.</source>
        <translation>它减少你在 %2$@ 上欠 %1$@ 的金额；不涉及资金收付。</translation>
    </message>
    <message>
        <source>Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from Activity if this was a mistake.</source>
        <translation>其在 %2$@ 中的银行分录 %1$@ 将作废，%3$@ 会重新显示该金额为应付。如属误操作，可在活动中撤销。</translation>
    </message>
    <message>
        <source>Its entry is voided and the credit comes off the document it reduced. A voided document can’t be issued again.</source>
        <translation>其分录将作废，贷项从所冲减的单据上移除。已作废的单据不能再次开具。</translation>
    </message>
    <message>
        <source>Its entry is voided, so it drops out of the books. A voided document can’t be issued again; create a new one instead.</source>
        <translation>其分录将作废，从账簿中移除。已作废的单据不能再次开具；请新建一张。</translation>
    </message>
    <message>
        <source>Journal entry %@</source>
        <translation>日记账分录 %@</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Language and currency come from %@’s contact.</source>
        <translation>语言和货币来自 %@ 的联系人信息。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>以后</translation>
    </message>
    <message>
        <source>Left after this payment</source>
        <translation>本次付款后剩余</translation>
    </message>
    <message>
        <source>Left to collect</source>
        <translation>待收款</translation>
    </message>
    <message>
        <source>Left to collect now</source>
        <translation>当前待收款</translation>
    </message>
    <message>
        <source>Left to collect · due %@ · %@</source>
        <translation>待收款 · %@ 到期 · %@</translation>
    </message>
    <message>
        <source>Left to pay now</source>
        <translation>当前待付款</translation>
    </message>
    <message>
        <source>Left to pay · due %@ · %@</source>
        <translation>待付款 · %@ 到期 · %@</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Made by %@ · you can undo it in Activity</source>
        <translation>由 %@ 创建 · 可在活动中撤销</translation>
    </message>
    <message>
        <source>Mark declined</source>
        <translation>标记为已拒绝</translation>
    </message>
    <message>
        <source>Marks %@ paid</source>
        <translation>将 %@ 标为已付</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>简约</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>New quote</source>
        <translation>新建报价单</translation>
    </message>
    <message>
        <source>No bills match</source>
        <translation>没有匹配的供应商账单</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>还没有供应商账单</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>无客户</translation>
    </message>
    <message>
        <source>No drafts. A new document stays a draft until you issue it.</source>
        <translation>没有草稿。新单据在开具前都是草稿。</translation>
    </message>
    <message>
        <source>No invoices match</source>
        <translation>没有匹配的发票</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>还没有发票</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>还没有付款</translation>
    </message>
    <message>
        <source>No quotes yet</source>
        <translation>还没有报价单</translation>
    </message>
    <message>
        <source>No rate for this date yet. Type how many %@ make one %@.</source>
        <translation>该日期尚无汇率。请输入多少 %@ 兑换一 %@。</translation>
    </message>
    <message>
        <source>No vendor</source>
        <translation>无供应商</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Note on the bill</source>
        <translation>供应商账单备注</translation>
    </message>
    <message>
        <source>Note on the invoice</source>
        <translation>发票备注</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>这里什么都没有</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Number it on issue</source>
        <translation>开具时编号</translation>
    </message>
    <message>
        <source>One invoice paid in parts. Each term has its own due date, so a late term is flagged on its own.</source>
        <translation>一张发票分期支付。每期有各自的到期日，逾期的那一期会单独标出。</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>打开 %@</translation>
    </message>
    <message>
        <source>Optional, e.g. payment details</source>
        <translation>可选，例如付款信息</translation>
    </message>
    <message>
        <source>Optional, e.g. the customer’s purchase order</source>
        <translation>可选，例如客户的采购订单</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>未结</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>逾期</translation>
    </message>
    <message>
        <source>Paid %@</source>
        <translation>%@ 已付</translation>
    </message>
    <message>
        <source>Paid [tab]</source>
        <translation>已付</translation>
    </message>
    <message>
        <source>Paid at this rate</source>
        <translation>按此汇率支付</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>付款账户</translation>
    </message>
    <message>
        <source>Paid in full</source>
        <translation>已全额付清</translation>
    </message>
    <message>
        <source>Paid in full on %@</source>
        <translation>已于 %@ 全额付清</translation>
    </message>
    <message>
        <source>Paid last 30 days</source>
        <translation>近 30 天已付款</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>付款日期</translation>
    </message>
    <message>
        <source>Paid · %@</source>
        <translation>已付 · %@</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸面</translation>
    </message>
    <message>
        <source>Part paid · %@ left</source>
        <translation>部分已付 · 剩余 %@</translation>
    </message>
    <message>
        <source>Pay all</source>
        <translation>全额</translation>
    </message>
    <message>
        <source>Pay all [money in]</source>
        <translation>全额</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>付款</translation>
    </message>
    <message>
        <source>Payments and credits</source>
        <translation>付款与贷项</translation>
    </message>
    <message>
        <source>Preview at full size</source>
        <translation>按实际大小预览</translation>
    </message>
    <message>
        <source>Preview credit note</source>
        <translation>预览贷项通知单</translation>
    </message>
    <message>
        <source>Preview invoice</source>
        <translation>预览发票</translation>
    </message>
    <message>
        <source>Preview quote</source>
        <translation>预览报价单</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>Prints in</source>
        <translation>打印语言</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>季度</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>每季度</translation>
    </message>
    <message>
        <source>Quote made</source>
        <translation>报价单已创建</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>报价单</translation>
    </message>
    <message>
        <source>Rate · %@ per %@</source>
        <translation>汇率 · 每 %2$@ %1$@</translation>
    </message>
    <message>
        <source>Reason on the credit note</source>
        <translation>贷项通知单上的原因</translation>
    </message>
    <message>
        <source>Received at this rate</source>
        <translation>按此汇率收到</translation>
    </message>
    <message>
        <source>Received into</source>
        <translation>收款账户</translation>
    </message>
    <message>
        <source>Received on</source>
        <translation>收款日期</translation>
    </message>
    <message>
        <source>Received · %@</source>
        <translation>已收 · %@</translation>
    </message>
    <message>
        <source>Record it</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Record refund to %@</source>
        <translation>记录退给 %@ 的款项</translation>
    </message>
    <message>
        <source>Recurring · %ld</source>
        <translation>定期项目 · %ld</translation>
    </message>
    <message>
        <source>Ref %@</source>
        <translation>参考 %@</translation>
    </message>
    <message>
        <source>Reference or PO number</source>
        <translation>参考号或采购单号</translation>
    </message>
    <message>
        <source>Refund due now</source>
        <translation>当前应退款</translation>
    </message>
    <message>
        <source>Refund due to you</source>
        <translation>应退给你的款项</translation>
    </message>
    <message>
        <source>Refund due · you owe this back</source>
        <translation>应退款 · 你需退还此款</translation>
    </message>
    <message>
        <source>Refund · %@</source>
        <translation>退款 · %@</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>提醒我</translation>
    </message>
    <message>
        <source>Reminder: %@ due %@</source>
        <translation>提醒：%@ 于 %@ 到期</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>移除付款</translation>
    </message>
    <message>
        <source>Remove refund</source>
        <translation>移除退款</translation>
    </message>
    <message>
        <source>Remove the payment of %@?</source>
        <translation>移除 %@ 的付款？</translation>
    </message>
    <message>
        <source>Remove the refund of %@?</source>
        <translation>移除 %@ 的退款？</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>重新打开</translation>
    </message>
    <message>
        <source>Repeat this bill…</source>
        <translation>重复此供应商账单…</translation>
    </message>
    <message>
        <source>Repeat this invoice…</source>
        <translation>重复此发票…</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>定期</translation>
    </message>
    <message>
        <source>Repeating bills · next 30 days</source>
        <translation>定期供应商账单 · 未来 30 天</translation>
    </message>
    <message>
        <source>Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.</source>
        <translation>非供应商账单的定期付款（如工资，每月 %@）在“定期项目”中。</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>Save &amp; enter</source>
        <translation>保存并录入</translation>
    </message>
    <message>
        <source>Save &amp; issue</source>
        <translation>保存并开具</translation>
    </message>
    <message>
        <source>Save &amp; issue as %@</source>
        <translation>保存并开具为 %@</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>保存更正</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>保存草稿</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>保存我的版本</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>保存报价单</translation>
    </message>
    <message>
        <source>Saved as a draft. Enter it to post it to your books.</source>
        <translation>保存为草稿。录入后记入账簿。</translation>
    </message>
    <message>
        <source>Saved as a draft. Issue it to post it to your books.</source>
        <translation>保存为草稿。开具后记入账簿。</translation>
    </message>
    <message>
        <source>Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo it from Activity. The PDF updates too.</source>
        <translation>保存时会过账一笔更正分录并作废原分录。%@ 保留其编号，可在活动中撤销。PDF 也会更新。</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>已计划</translation>
    </message>
    <message>
        <source>Settles %@</source>
        <translation>结清 %@</translation>
    </message>
    <message>
        <source>Someone else saved a change to it after you opened this editor. Save yours over it, or cancel and look at their change first.</source>
        <translation>你打开此编辑器后，其他人保存了更改。可以用你的版本覆盖，或取消后先查看对方的更改。</translation>
    </message>
    <message>
        <source>Split into payments</source>
        <translation>拆分为多期付款</translation>
    </message>
    <message>
        <source>Spread evenly</source>
        <translation>平均分配</translation>
    </message>
    <message>
        <source>Still owed after</source>
        <translation>之后仍欠</translation>
    </message>
    <message>
        <source>Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.</source>
        <translation>从 %@ 中扣减。最多可冲减 %@；如已多付，则需退款。</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>税额</translation>
    </message>
    <message>
        <source>Term %ld of %ld · due %@ · %@</source>
        <translation>第 %ld 期，共 %ld 期 · %@ 到期 · %@</translation>
    </message>
    <message>
        <source>The whole amount was billed when issued; the terms set when it’s paid.</source>
        <translation>全部金额已在开具时开票；分期决定付款时间。</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>本次付款</translation>
    </message>
    <message>
        <source>This refund</source>
        <translation>本次退款</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>待收</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>待付</translation>
    </message>
    <message>
        <source>Total %@</source>
        <translation>合计 %@</translation>
    </message>
    <message>
        <source>Try another name, number or filter.</source>
        <translation>请尝试其他名称、编号或筛选条件。</translation>
    </message>
    <message>
        <source>Turn into invoice</source>
        <translation>转为发票</translation>
    </message>
    <message>
        <source>Type 10% for a percentage, or an amount off the line.</source>
        <translation>输入 10% 表示百分比，或输入从该行扣减的金额。</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>输入数字</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Unpaid [tab]</source>
        <translation>未付</translation>
    </message>
    <message>
        <source>Vendor credit %@ · %@</source>
        <translation>供应商贷项 %@ · %@</translation>
    </message>
    <message>
        <source>Vendor credit for %@</source>
        <translation>%@ 的供应商贷项</translation>
    </message>
    <message>
        <source>Vendor credit · takes %@ off %@</source>
        <translation>供应商贷项 · 从 %2$@ 扣减 %1$@</translation>
    </message>
    <message>
        <source>Vendor credits</source>
        <translation>供应商贷项</translation>
    </message>
    <message>
        <source>Vendor credit…</source>
        <translation>供应商贷项…</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>作废</translation>
    </message>
    <message>
        <source>Void %@?</source>
        <translation>作废 %@？</translation>
    </message>
    <message>
        <source>Voided · not owed, not in your books</source>
        <translation>已作废 · 无欠款，不在账簿中</translation>
    </message>
    <message>
        <source>Voided · “%@”. It stays here, crossed out, and doesn’t count.</source>
        <translation>已作废 ·“%@”。它会以删除线保留在此，不计入。</translation>
    </message>
    <message>
        <source>Voided. It stays here, crossed out, and doesn’t count.</source>
        <translation>已作废。它会以删除线保留在此，不计入。</translation>
    </message>
    <message>
        <source>Void…</source>
        <translation>作废…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>What it’s for</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>Will be %@ on issue</source>
        <translation>开具时为 %@</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>写法</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>a rate you typed</source>
        <translation>你输入的汇率</translation>
    </message>
    <message>
        <source>back to you</source>
        <translation>退还给你</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>e.g. Deposit</source>
        <translation>例如：定金</translation>
    </message>
    <message>
        <source>e.g. Hours not delivered in October</source>
        <translation>例如：10 月未提供的工时</translation>
    </message>
    <message numerus="yes">
        <source>expired %ld days ago</source>
        <translation>
            <numerusform>已过期 %ld 天</numerusform>
        </translation>
    </message>
    <message>
        <source>from your rates of %@</source>
        <translation>来自你 %@ 的汇率</translation>
    </message>
    <message numerus="yes">
        <source>in %ld days</source>
        <translation>
            <numerusform>%ld 天后</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>1 天后</translation>
    </message>
    <message>
        <source>issued %@</source>
        <translation>于 %@ 开具</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>最后一天</translation>
    </message>
    <message>
        <source>less %@</source>
        <translation>减 %@</translation>
    </message>
    <message>
        <source>made %@</source>
        <translation>于 %@ 创建</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>未回复</translation>
    </message>
    <message>
        <source>not in totals</source>
        <translation>不计入合计</translation>
    </message>
    <message>
        <source>not in your books</source>
        <translation>不在账簿中</translation>
    </message>
    <message>
        <source>of %@ left</source>
        <translation>剩余 %@ 中</translation>
    </message>
    <message>
        <source>owed back to them</source>
        <translation>应退还对方</translation>
    </message>
    <message>
        <source>paid in full</source>
        <translation>已全额付清</translation>
    </message>
    <message>
        <source>same day</source>
        <translation>当天</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>已结清</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>turned into %@</source>
        <translation>已转为 %@</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>单位</translation>
    </message>
    <message numerus="yes">
        <source>valid %ld more days</source>
        <translation>
            <numerusform>还有 %ld 天有效</numerusform>
        </translation>
    </message>
    <message>
        <source>valid 1 more day</source>
        <translation>还有 1 天有效</translation>
    </message>
    <message>
        <source>valid until today</source>
        <translation>今天到期</translation>
    </message>
    <message>
        <source>≈ %@ at %@ · rate of %@</source>
        <translation>≈ %@，汇率 %@ · %@ 的汇率</translation>
    </message>
    <message>
        <source>Search customer, number or reference</source>
        <translation>搜索客户、编号或参考号</translation>
    </message>
    <message>
        <source>Search vendor, number or description</source>
        <translation>搜索供应商、编号或描述</translation>
    </message>
    <message>
        <source>%@ belongs to %@. Change it there.</source>
        <translation>%1$@ 属于 %2$@。请在那里更改。</translation>
    </message>
    <message>
        <source>%@ changed</source>
        <translation>%@ 已更改</translation>
    </message>
    <message>
        <source>%@ changed while you were editing it</source>
        <translation>你编辑期间 %@ 已被更改</translation>
    </message>
    <message>
        <source>%@ has %@ open for %@, due %@.</source>
        <translation>%1$@ 的 %2$@ 尚有 %3$@ 未结，到期日 %4$@。</translation>
    </message>
    <message>
        <source>%@ is already in the books. Edit it, or void it, from Transactions.</source>
        <translation>%@ 已在账簿中。请在“交易”中编辑或作废。</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change unless that reconciliation is reopened.</source>
        <translation>%1$@ 已与 %2$@ 的银行对账单匹配。除非重新打开该对账，否则其金额、日期和银行账户不能更改。</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.</source>
        <translation>%1$@ 已与 %2$@ 的银行对账单匹配。作废前请重新打开该对账。</translation>
    </message>
    <message>
        <source>%@ is the payment of a filed tax return. Change it on Taxes.</source>
        <translation>%@ 是已申报税表的付款。请在“税务”中更改。</translation>
    </message>
    <message>
        <source>%@ isn’t recorded in the books. Edit or post it as a draft.</source>
        <translation>%@ 未记入账簿。请编辑或将其作为草稿过账。</translation>
    </message>
    <message>
        <source>%@ left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>此编辑器打开后，%@ 已离开账簿。保存会把你在这里输入的内容放回去。</translation>
    </message>
    <message>
        <source>%@ was made by a trade on Investments. Change the trade there.</source>
        <translation>%@ 由“投资”中的一笔交易生成。请在那里更改该交易。</translation>
    </message>
    <message>
        <source>%@ was removed while you were editing it</source>
        <translation>你编辑期间 %@ 已被删除</translation>
    </message>
    <message>
        <source>%@ was voided with its invoice, payment or trade, so it comes back from there.</source>
        <translation>%@ 已随其发票、付款或交易一起作废，因此要从那里恢复。</translation>
    </message>
    <message numerus="yes">
        <source>%ld bytes</source>
        <translation>
            <numerusform>%ld 字节</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes</source>
        <translation>
            <numerusform>%ld 项更改</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld earlier changes in Activity</source>
        <translation>
            <numerusform>“活动”中还有 %ld 项更早的更改</numerusform>
        </translation>
    </message>
    <message>
        <source>A draft. It isn’t in your books until you post it.</source>
        <translation>这是草稿。过账之前不会计入你的账簿。</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>添加类别</translation>
    </message>
    <message>
        <source>Already in your books. Saving updates balances and reports and keeps the old version in History, so you can undo it.</source>
        <translation>已在你的账簿中。保存会更新余额和报表，并在历史中保留旧版本，方便你撤销。</translation>
    </message>
    <message>
        <source>Amount includes tax</source>
        <translation>金额含税</translation>
    </message>
    <message>
        <source>Another change reached %@ after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>此编辑器打开后，另一项更改（来自智能体、撤销或其他程序）影响了 %@。保存会用你在这里输入的内容替换它。</translation>
    </message>
    <message>
        <source>Attach file…</source>
        <translation>附加文件…</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Balanced · debits %@ = credits %@</source>
        <translation>已平衡 · 借方 %1$@ = 贷方 %2$@</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Change rate</source>
        <translation>更改汇率</translation>
    </message>
    <message>
        <source>Changed by %@</source>
        <translation>由 %@ 更改</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>由你更改</translation>
    </message>
    <message>
        <source>Changed your mind? Restore it from the entry, or undo it in Activity.</source>
        <translation>改变主意了？可在分录中恢复，或在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Check the amounts and rates.</source>
        <translation>请检查金额和汇率。</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>请选择类别。</translation>
    </message>
    <message>
        <source>Choose an account for the fee.</source>
        <translation>请为手续费选择账户。</translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation>选择类别</translation>
    </message>
    <message>
        <source>Choose receipts, PDFs or other files to keep with this record</source>
        <translation>选择要与此记录一起保存的收据、PDF 或其他文件</translation>
    </message>
    <message>
        <source>Choose the account the money leaves.</source>
        <translation>请选择资金转出的账户。</translation>
    </message>
    <message>
        <source>Choose the bank account.</source>
        <translation>请选择银行账户。</translation>
    </message>
    <message>
        <source>Choose where the money goes.</source>
        <translation>请选择资金去向。</translation>
    </message>
    <message>
        <source>Couldn’t attach</source>
        <translation>无法附加</translation>
    </message>
    <message>
        <source>Couldn’t copy the entry</source>
        <translation>无法复制分录</translation>
    </message>
    <message>
        <source>Couldn’t post the entry</source>
        <translation>无法过账分录</translation>
    </message>
    <message>
        <source>Couldn’t remove</source>
        <translation>无法移除</translation>
    </message>
    <message>
        <source>Couldn’t restore the entry</source>
        <translation>无法恢复分录</translation>
    </message>
    <message>
        <source>Couldn’t save the changes</source>
        <translation>无法保存更改</translation>
    </message>
    <message>
        <source>Couldn’t save the draft</source>
        <translation>无法保存草稿</translation>
    </message>
    <message>
        <source>Couldn’t void the entry</source>
        <translation>无法作废分录</translation>
    </message>
    <message>
        <source>Debits must equal credits. Foreign-currency lines use the rate you enter.</source>
        <translation>借方必须等于贷方。外币行使用你输入的汇率。</translation>
    </message>
    <message>
        <source>Delete draft</source>
        <translation>删除草稿</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you post it.</source>
        <translation>由 %@ 起草。过账之前不会计入你的账簿。</translation>
    </message>
    <message>
        <source>Drop more files here</source>
        <translation>在此放入更多文件</translation>
    </message>
    <message>
        <source>Drop receipts or PDFs here</source>
        <translation>在此放入收据或 PDF</translation>
    </message>
    <message>
        <source>Drop to attach</source>
        <translation>放开以附加</translation>
    </message>
    <message>
        <source>Enter an amount for each category.</source>
        <translation>请为每个类别输入金额。</translation>
    </message>
    <message>
        <source>Enter an amount.</source>
        <translation>请输入金额。</translation>
    </message>
    <message>
        <source>Enter the amount received.</source>
        <translation>请输入收到的金额。</translation>
    </message>
    <message>
        <source>Enter the exchange rate.</source>
        <translation>请输入汇率。</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>手续费</translation>
    </message>
    <message>
        <source>Fee account</source>
        <translation>手续费账户</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>Fill in the amount and accounts to see the journal lines.</source>
        <translation>填写金额和账户后即可看到分录行。</translation>
    </message>
    <message>
        <source>From</source>
        <translation>转出</translation>
    </message>
    <message>
        <source>From your rates for this date. Change it to match your bank.</source>
        <translation>来自你为此日期设置的汇率。可按你的银行更改。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Holds %@</source>
        <translation>持有 %@</translation>
    </message>
    <message>
        <source>It stays in Transactions, crossed out. It stops counting in your balances and reports.</source>
        <translation>它会以删除线形式留在“交易”中，不再计入你的余额和报表。</translation>
    </message>
    <message>
        <source>It was booked as an expense when the bill was entered. Recording this as an expense again would count it twice.</source>
        <translation>录入供应商账单时已记为费用。再次记为费用会重复计算。</translation>
    </message>
    <message>
        <source>It was booked as income when the invoice was issued. Recording this as income again would count the sale twice.</source>
        <translation>开具发票时已记为收入。再次记为收入会重复计算这笔销售。</translation>
    </message>
    <message>
        <source>It’s no longer kept with this record. The file stays in the attachments folder, and you can undo this from Activity.</source>
        <translation>它不再与此记录一起保存。文件仍留在附件文件夹中，你可以在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>日记账</translation>
    </message>
    <message>
        <source>Keep as expense</source>
        <translation>保留为费用</translation>
    </message>
    <message>
        <source>Keep as income</source>
        <translation>保留为收入</translation>
    </message>
    <message>
        <source>Last time: %@</source>
        <translation>上次：%@</translation>
    </message>
    <message>
        <source>Left to allocate: %@</source>
        <translation>待分配：%@</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@, so the amount, date and bank account stay as they are. Category, contact and description can still change.</source>
        <translation>已与 %@ 的银行对账单匹配，因此金额、日期和银行账户保持不变。类别、联系人和描述仍可更改。</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@. Category, contact and description can still change; to change the amount, reopen that reconciliation.</source>
        <translation>已与 %@ 的银行对账单匹配。类别、联系人和描述仍可更改；要更改金额，请重新打开该对账。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Not income or expense: it moves money between your accounts</source>
        <translation>不是收入也不是费用：在你的账户之间转移资金</translation>
    </message>
    <message>
        <source>Open Investments</source>
        <translation>打开投资</translation>
    </message>
    <message>
        <source>Open Taxes</source>
        <translation>打开税务</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Paid into</source>
        <translation>收款账户</translation>
    </message>
    <message>
        <source>Pick two different accounts.</source>
        <translation>请选择两个不同的账户。</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>过账</translation>
    </message>
    <message>
        <source>Post entry</source>
        <translation>过账分录</translation>
    </message>
    <message>
        <source>Rate %@ %@ per %@, from the two amounts</source>
        <translation>按两个金额得出的汇率 %1$@ %2$@ / %3$@</translation>
    </message>
    <message>
        <source>Record a correction</source>
        <translation>记录更正</translation>
    </message>
    <message>
        <source>Record as payment for %@</source>
        <translation>记为 %@ 的付款</translation>
    </message>
    <message>
        <source>Recorded by %@</source>
        <translation>由 %@ 记录</translation>
    </message>
    <message>
        <source>Recorded by a trade on Investments. Edit or delete the trade there.</source>
        <translation>由“投资”中的一笔交易记录。请在那里编辑或删除该交易。</translation>
    </message>
    <message>
        <source>Recorded by you</source>
        <translation>由你记录</translation>
    </message>
    <message>
        <source>Remove “%@”?</source>
        <translation>移除“%@”？</translation>
    </message>
    <message>
        <source>Removed by %@</source>
        <translation>由 %@ 删除</translation>
    </message>
    <message>
        <source>Removed by you</source>
        <translation>由你删除</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>移除…</translation>
    </message>
    <message>
        <source>Reopen period…</source>
        <translation>重新打开期间…</translation>
    </message>
    <message>
        <source>Reopen the reconciliation that matched it before voiding.</source>
        <translation>作废前请重新打开匹配它的对账。</translation>
    </message>
    <message>
        <source>Restored by %@</source>
        <translation>由 %@ 恢复</translation>
    </message>
    <message>
        <source>Restored by you</source>
        <translation>由你恢复</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message>
        <source>Save the books to a file before attaching files.</source>
        <translation>附加文件前，请先把账簿保存到文件。</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation>拆分到多个类别</translation>
    </message>
    <message>
        <source>Split adds up: %@ · nothing left to allocate</source>
        <translation>拆分已平衡：%@ · 无待分配金额</translation>
    </message>
    <message>
        <source>Taken from the From account</source>
        <translation>从转出账户扣除</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change %@, or record a correction after it.</source>
        <translation>账簿已结账至 %1$@。要更改 %2$@，请重新打开该期间，或在其后记录更正。</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change this, or record a correction dated after it.</source>
        <translation>账簿已结账至 %@。要更改此项，请重新打开该期间，或记录日期在其后的更正。</translation>
    </message>
    <message>
        <source>The categories come to %@ more than the amount</source>
        <translation>各类别合计比金额多 %@</translation>
    </message>
    <message>
        <source>They receive</source>
        <translation>对方收到</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the bill.</source>
        <translation>这是 %@ 的付款。请在供应商账单上更改或移除。</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the invoice.</source>
        <translation>这是 %@ 的收款。请在发票上更改或移除。</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the bill.</source>
        <translation>这由 %@ 过账。请在供应商账单上更改。</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the invoice.</source>
        <translation>这由 %@ 过账。请在发票上更改。</translation>
    </message>
    <message>
        <source>This pays a filed tax return. Change it on Taxes.</source>
        <translation>这笔款项支付已申报的税表。请在“税务”中更改。</translation>
    </message>
    <message>
        <source>To</source>
        <translation>转入</translation>
    </message>
    <message>
        <source>Total in %@</source>
        <translation>合计（%@）</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>Void %@ · %@?</source>
        <translation>作废 %1$@ · %2$@？</translation>
    </message>
    <message>
        <source>Void entry…</source>
        <translation>作废分录…</translation>
    </message>
    <message>
        <source>Voided by %@</source>
        <translation>由 %@ 作废</translation>
    </message>
    <message>
        <source>Voided by you</source>
        <translation>由你作废</translation>
    </message>
    <message>
        <source>Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>于 %1$@ 作废 · “%2$@”。它会保留删除线，不计入余额或报表。</translation>
    </message>
    <message>
        <source>Voided on %@. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>于 %@ 作废。它会保留删除线，不计入余额或报表。</translation>
    </message>
    <message>
        <source>Voided with its invoice, payment or trade. It doesn’t count in balances or reports.</source>
        <translation>已随其发票、付款或交易一起作废。不计入余额或报表。</translation>
    </message>
    <message>
        <source>Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.</source>
        <translation>已作废。%@ 不计入余额或报表。恢复即可重新计入。</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>原因（可选）</translation>
    </message>
    <message>
        <source>Will post</source>
        <translation>将过账</translation>
    </message>
    <message>
        <source>You send</source>
        <translation>你转出</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>汇率 %@</translation>
    </message>
    <message>
        <source>e.g. Charged twice, refunded</source>
        <translation>例如：重复扣款，已退款</translation>
    </message>
    <message>
        <source>e.g. Convert USD → IDR</source>
        <translation>例如：兑换 USD → CNY</translation>
    </message>
    <message>
        <source>e.g. Office rent — November</source>
        <translation>例如：办公室租金 — 十一月</translation>
    </message>
    <message>
        <source>e.g. Stripe payout</source>
        <translation>例如：Stripe 结算</translation>
    </message>
    <message>
        <source>into %@</source>
        <translation>存入 %@</translation>
    </message>
    <message>
        <source>out of %@</source>
        <translation>从 %@ 转出</translation>
    </message>
    <message>
        <source>rate of %@ from your rates</source>
        <translation>你的汇率中 %@ 的汇率</translation>
    </message>
    <message>
        <source>rate you entered</source>
        <translation>你输入的汇率</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>今天 %@</translation>
    </message>
    <message>
        <source>“%@” isn’t in the attachments folder next to these books.</source>
        <translation>“%@”不在这些账簿旁边的附件文件夹中。</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>%@ declined this request. Try rewording it, or use another model.</source>
        <translation>%@ 拒绝了这个请求。请换种说法，或使用其他模型。</translation>
    </message>
    <message>
        <source>%@ didn’t return an analysis. Try again.</source>
        <translation>%@ 没有返回分析。请重试。</translation>
    </message>
    <message>
        <source>%@ doesn’t offer %@ any more. Pick another model at the bottom of the chat.</source>
        <translation>%@ 已不再提供 %@。请在聊天底部选择其他模型。</translation>
    </message>
    <message>
        <source>%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).</source>
        <translation>%@ 未回复就退出了。请确认已登录（在终端中运行一次 `%@`）。</translation>
    </message>
    <message>
        <source>%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose another model.</source>
        <translation>%@ 已达到每月上限。请在“设置 → AI 智能体”中提高上限，或选择其他模型。</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or choose the other app.</source>
        <translation>%@ 未安装。请安装并登录，或选择另一个应用。</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.</source>
        <translation>%@ 未安装。请安装并登录，或在“AI 智能体”中连接其他 AI 应用。</translation>
    </message>
    <message>
        <source>%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.</source>
        <translation>%@至今，包括你在 Kelvo 中对话的所有模型。每个密钥的上限在“聊天模型”中设置。</translation>
    </message>
    <message>
        <source>%@ this month</source>
        <translation>本月 %@</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ · models</source>
        <translation>%@ · 模型</translation>
    </message>
    <message>
        <source>%@%% of weekly limit</source>
        <translation>每周上限的 %@%%</translation>
    </message>
    <message>
        <source>%@ of weekly limit</source>
        <translation>每周上限的 %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld messages</source>
        <translation>
            <numerusform>%ld 条消息</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld models</source>
        <translation>
            <numerusform>%ld 个模型</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld chosen</source>
        <translation>已选 %ld / %ld</translation>
    </message>
    <message numerus="yes">
        <source>%ld replies have no price</source>
        <translation>
            <numerusform>%ld 条回复没有价格</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld reply has no price</source>
        <translation>%ld 条回复没有价格</translation>
    </message>
    <message>
        <source>%ld undone</source>
        <translation>已撤销 %ld 项</translation>
    </message>
    <message numerus="yes">
        <source>(Stopped after %ld steps. Ask again to carry on.)</source>
        <translation>
            <numerusform>（已在 %ld 步后停止。再问一次即可继续。）</numerusform>
        </translation>
    </message>
    <message>
        <source>(The reply was cut off at its length limit.)</source>
        <translation>（回复因达到长度上限被截断。）</translation>
    </message>
    <message>
        <source>20.00</source>
        <translation>20.00</translation>
    </message>
    <message>
        <source>?api-version=2026-04-01</source>
        <translation>?api-version=2026-04-01</translation>
    </message>
    <message>
        <source>A small or private provider works too: choose Other provider and copy the address, format and key from its documentation.</source>
        <translation>小型或私有的服务商也可以：选择“其他服务商”，并从其文档中复制地址、格式和密钥。</translation>
    </message>
    <message>
        <source>AI agents</source>
        <translation>AI 智能体</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>用于聊天的 AI</translation>
    </message>
    <message>
        <source>API format</source>
        <translation>API 格式</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>API key · limit %@</source>
        <translation>API 密钥 · 上限 %@</translation>
    </message>
    <message>
        <source>API key · no limit</source>
        <translation>API 密钥 · 无上限</translation>
    </message>
    <message>
        <source>API keys · pay per use</source>
        <translation>API 密钥 · 按用量付费</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add AI provider</source>
        <translation>添加 AI 服务商</translation>
    </message>
    <message>
        <source>Add an AI provider</source>
        <translation>添加一个 AI 服务商</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>添加请求头</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>添加密钥</translation>
    </message>
    <message>
        <source>Add prices</source>
        <translation>添加价格</translation>
    </message>
    <message>
        <source>Add prices above so the limit can be counted.</source>
        <translation>请在上方添加价格，以便计算上限。</translation>
    </message>
    <message>
        <source>Add the base URL to continue.</source>
        <translation>请添加基础 URL 以继续。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Am I on pace for my goals?</source>
        <translation>我的目标进度正常吗？</translation>
    </message>
    <message>
        <source>Another model on this computer: Ollama, LM Studio or any local server</source>
        <translation>这台电脑上的其他模型：Ollama、LM Studio 或任何本地服务器</translation>
    </message>
    <message>
        <source>Another provider: any address, any key</source>
        <translation>其他服务商：任意地址、任意密钥</translation>
    </message>
    <message>
        <source>Anthropic</source>
        <translation>Anthropic</translation>
    </message>
    <message>
        <source>Anthropic format</source>
        <translation>Anthropic 格式</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>兼容 Anthropic</translation>
    </message>
    <message>
        <source>Any address, any key</source>
        <translation>任意地址、任意密钥</translation>
    </message>
    <message>
        <source>Apps on this computer</source>
        <translation>这台电脑上的应用</translation>
    </message>
    <message>
        <source>Apps on this computer · uses your plan</source>
        <translation>这台电脑上的应用 · 使用你的套餐</translation>
    </message>
    <message>
        <source>Apps use their own plans</source>
        <translation>应用使用各自的套餐</translation>
    </message>
    <message>
        <source>Azure OpenAI</source>
        <translation>Azure OpenAI</translation>
    </message>
    <message>
        <source>BY PROVIDER</source>
        <translation>按服务商</translation>
    </message>
    <message>
        <source>Base URL</source>
        <translation>基础 URL</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer 令牌</translation>
    </message>
    <message>
        <source>Change it for one chat at the bottom of the chat</source>
        <translation>可在聊天底部为单个聊天更改</translation>
    </message>
    <message>
        <source>Changes to your books</source>
        <translation>对账簿的更改</translation>
    </message>
    <message>
        <source>Chat models</source>
        <translation>聊天模型</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>检查连接</translation>
    </message>
    <message>
        <source>Check my tax codes</source>
        <translation>检查我的税码</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in /v1, and Kelvo adds the rest.</source>
        <translation>请检查基础 URL。它通常以 /v1 结尾，其余部分由 Kelvo 补上。</translation>
    </message>
    <message>
        <source>Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, x-api-key or a header name.</source>
        <translation>请检查密钥。如果密钥正确，服务商可能要求用其他方式发送：其文档会写明 Bearer、x-api-key 或某个请求头名称。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>正在检查…</translation>
    </message>
    <message>
        <source>Choose a model at the bottom of the chat, or add one in Settings → AI agents.</source>
        <translation>请在聊天底部选择模型，或在“设置 → AI 智能体”中添加。</translation>
    </message>
    <message>
        <source>Choose a model for report analysis in Settings → AI agents.</source>
        <translation>请在“设置 → AI 智能体”中选择用于报表分析的模型。</translation>
    </message>
    <message>
        <source>Choose what shows in the chat, and what each costs</source>
        <translation>选择聊天中显示哪些模型，以及各自的价格</translation>
    </message>
    <message>
        <source>Claude models, paid per use to Anthropic</source>
        <translation>Claude 模型，按用量向 Anthropic 付费</translation>
    </message>
    <message>
        <source>Claude · Anthropic format</source>
        <translation>Claude · Anthropic 格式</translation>
    </message>
    <message>
        <source>Compare with last period</source>
        <translation>与上一期比较</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message numerus="yes">
        <source>Connected · %ld models found</source>
        <translation>
            <numerusform>已连接 · 找到 %ld 个模型</numerusform>
        </translation>
    </message>
    <message>
        <source>Connected, but no list of models</source>
        <translation>已连接，但没有模型列表</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Copy these from the provider’s documentation</source>
        <translation>请从服务商的文档中复制这些内容</translation>
    </message>
    <message>
        <source>Costs are counted by Kelvo from what each provider reports for every message. Your provider’s bill is the final word.</source>
        <translation>费用由 Kelvo 根据各服务商对每条消息的报告计算。以服务商的计费为准。</translation>
    </message>
    <message>
        <source>Costs can’t be counted</source>
        <translation>无法计算费用</translation>
    </message>
    <message>
        <source>Couldn’t connect</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>Couldn’t save the analysis</source>
        <translation>无法保存分析</translation>
    </message>
    <message>
        <source>Couldn’t start %@: %@</source>
        <translation>无法启动 %@：%@</translation>
    </message>
    <message>
        <source>Create one at aistudio.google.com → Get API key.</source>
        <translation>在 aistudio.google.com → Get API key 创建。</translation>
    </message>
    <message>
        <source>Create one at console.anthropic.com → API keys.</source>
        <translation>在 console.anthropic.com → API keys 创建。</translation>
    </message>
    <message>
        <source>Create one at console.groq.com → API keys.</source>
        <translation>在 console.groq.com → API keys 创建。</translation>
    </message>
    <message>
        <source>Create one at console.mistral.ai → API keys.</source>
        <translation>在 console.mistral.ai → API keys 创建。</translation>
    </message>
    <message>
        <source>Create one at openrouter.ai → Keys.</source>
        <translation>在 openrouter.ai → Keys 创建。</translation>
    </message>
    <message>
        <source>Create one at platform.deepseek.com → API keys.</source>
        <translation>在 platform.deepseek.com → API keys 创建。</translation>
    </message>
    <message>
        <source>Create one at platform.openai.com → API keys.</source>
        <translation>在 platform.openai.com → API keys 创建。</translation>
    </message>
    <message>
        <source>Create one at together.ai → Settings → API keys.</source>
        <translation>在 together.ai → Settings → API keys 创建。</translation>
    </message>
    <message>
        <source>Custom header</source>
        <translation>自定义请求头</translation>
    </message>
    <message>
        <source>DeepSeek</source>
        <translation>DeepSeek</translation>
    </message>
    <message>
        <source>DeepSeek · OpenAI format</source>
        <translation>DeepSeek · OpenAI 格式</translation>
    </message>
    <message>
        <source>Draft a bill from a receipt</source>
        <translation>根据收据起草一张供应商账单</translation>
    </message>
    <message>
        <source>Draft a payment reminder</source>
        <translation>起草一封付款提醒</translation>
    </message>
    <message>
        <source>Draft an entry for a bill I paid</source>
        <translation>为我已支付的供应商账单起草一笔分录</translation>
    </message>
    <message>
        <source>Explain this month’s profit</source>
        <translation>解释本月的利润</translation>
    </message>
    <message>
        <source>Explain this report</source>
        <translation>解释这份报表</translation>
    </message>
    <message>
        <source>Explain what changed this month</source>
        <translation>解释本月有哪些变化</translation>
    </message>
    <message>
        <source>Explains reports and finds what changed</source>
        <translation>解释报表并找出变化</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>额外的请求头</translation>
    </message>
    <message>
        <source>Extra in the address</source>
        <translation>地址附加部分</translation>
    </message>
    <message>
        <source>Fast open models</source>
        <translation>快速的开放模型</translation>
    </message>
    <message>
        <source>Find a model</source>
        <translation>查找模型</translation>
    </message>
    <message>
        <source>Find payments without an entry</source>
        <translation>查找没有分录的付款</translation>
    </message>
    <message>
        <source>Find uncategorised or odd entries</source>
        <translation>查找未分类或异常的分录</translation>
    </message>
    <message>
        <source>For providers that want something after the address, like Azure’s api-version.</source>
        <translation>适用于要求在地址后附加内容的服务商，例如 Azure 的 api-version。</translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@.</source>
        <translation>
            <numerusform>找到 %ld 个模型，位于 %@。</numerusform>
        </translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>From the provider’s own settings or dashboard.</source>
        <translation>来自服务商自己的设置或控制台。</translation>
    </message>
    <message>
        <source>GPT models, paid per use to OpenAI</source>
        <translation>GPT 模型，按用量向 OpenAI 付费</translation>
    </message>
    <message>
        <source>GPT · OpenAI format</source>
        <translation>GPT · OpenAI 格式</translation>
    </message>
    <message>
        <source>Gemini · OpenAI format</source>
        <translation>Gemini · OpenAI 格式</translation>
    </message>
    <message>
        <source>Give it a name to continue.</source>
        <translation>请为它命名以继续。</translation>
    </message>
    <message>
        <source>Google Gemini</source>
        <translation>Google Gemini</translation>
    </message>
    <message>
        <source>Groq</source>
        <translation>Groq</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>请求头名称</translation>
    </message>
    <message>
        <source>Help me reconcile this account</source>
        <translation>帮我对账这个账户</translation>
    </message>
    <message>
        <source>How did we do this month?</source>
        <translation>我们这个月表现如何？</translation>
    </message>
    <message>
        <source>How long does my cash last?</source>
        <translation>我的现金能撑多久？</translation>
    </message>
    <message>
        <source>How much should I set aside for tax?</source>
        <translation>我应该为税款预留多少？</translation>
    </message>
    <message>
        <source>How much tax should I set aside?</source>
        <translation>我该预留多少税款？</translation>
    </message>
    <message>
        <source>How to install</source>
        <translation>如何安装</translation>
    </message>
    <message>
        <source>INPUT / 1M</source>
        <translation>输入 / 100 万</translation>
    </message>
    <message>
        <source>Import a bank statement</source>
        <translation>导入银行对账单</translation>
    </message>
    <message>
        <source>In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.</source>
        <translation>在 Azure 门户中：你的资源 → Keys and Endpoint。把资源名称填入地址。</translation>
    </message>
    <message>
        <source>It can answer questions, but can’t read or change your books. Try another model in the next step.</source>
        <translation>它能回答问题，但无法读取或更改你的账簿。请在下一步尝试其他模型。</translation>
    </message>
    <message>
        <source>Its key is deleted from this computer’s keyring. Chats you had with it stay.</source>
        <translation>它的密钥会从这台电脑的密钥环中删除。与它的聊天记录会保留。</translation>
    </message>
    <message>
        <source>Kelvo adds /chat/completions and /models to it.</source>
        <translation>Kelvo 会在其后加上 /chat/completions 和 /models。</translation>
    </message>
    <message>
        <source>Kelvo adds /messages and /models to it.</source>
        <translation>Kelvo 会在其后加上 /messages 和 /models。</translation>
    </message>
    <message>
        <source>Kept in this computer’s keyring.</source>
        <translation>保存在这台电脑的密钥环中。</translation>
    </message>
    <message numerus="yes">
        <source>Key works · tools work · %ld models found</source>
        <translation>
            <numerusform>密钥可用 · 工具可用 · 找到 %ld 个模型</numerusform>
        </translation>
    </message>
    <message>
        <source>Key works, but the model can’t use tools</source>
        <translation>密钥可用，但该模型无法使用工具</translation>
    </message>
    <message>
        <source>Key ••••%@</source>
        <translation>密钥 ••••%@</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Many companies, one key</source>
        <translation>多家公司，一个密钥</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>Mistral</translation>
    </message>
    <message>
        <source>Mistral · OpenAI format</source>
        <translation>Mistral · OpenAI 格式</translation>
    </message>
    <message>
        <source>Model for new chats</source>
        <translation>新聊天使用的模型</translation>
    </message>
    <message>
        <source>Model for report analysis</source>
        <translation>报表分析使用的模型</translation>
    </message>
    <message>
        <source>Model name, as the docs write it</source>
        <translation>模型名称，与文档中的写法一致</translation>
    </message>
    <message>
        <source>Models differ in what they can do. Larger ones follow accounting rules more carefully; small or cheap ones may misread a request or pick the wrong account. Whatever a model changes is marked and can be undone in Activity.</source>
        <translation>不同模型的能力不同。较大的模型会更严格地遵循会计规则；小型或廉价的模型可能误解请求或选错账户。模型所做的任何更改都会被标记，并可在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Monthly limit</source>
        <translation>每月上限</translation>
    </message>
    <message>
        <source>Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”.</source>
        <translation>大多数服务商沿用 OpenAI 的格式：其文档会写“兼容 OpenAI”。</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>最常用</translation>
    </message>
    <message>
        <source>No answer after %ld seconds</source>
        <translation>%ld 秒后仍无响应</translation>
    </message>
    <message>
        <source>No key saved</source>
        <translation>未保存密钥</translation>
    </message>
    <message>
        <source>No price yet</source>
        <translation>尚无价格</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>在这台电脑上未找到</translation>
    </message>
    <message>
        <source>Not offered</source>
        <translation>未提供</translation>
    </message>
    <message>
        <source>Nothing answered at %@ (404)</source>
        <translation>%@ 没有响应（404）</translation>
    </message>
    <message>
        <source>Nothing leaves this computer. Local models are usually slower and less capable than the large online ones, so results can differ: check what they change.</source>
        <translation>数据不会离开这台电脑。本地模型通常比大型在线模型更慢、能力更弱，因此结果可能不同：请检查它们所做的更改。</translation>
    </message>
    <message>
        <source>OUTPUT / 1M</source>
        <translation>输出 / 100 万</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>Ollama or LM Studio, running on this computer</source>
        <translation>在这台电脑上运行的 Ollama 或 LM Studio</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>在这台电脑上</translation>
    </message>
    <message>
        <source>On this computer · counts toward your ChatGPT plan</source>
        <translation>在这台电脑上 · 计入你的 ChatGPT 套餐</translation>
    </message>
    <message>
        <source>On this computer · free</source>
        <translation>在这台电脑上 · 免费</translation>
    </message>
    <message>
        <source>On this computer · free, books never leave</source>
        <translation>在这台电脑上 · 免费，账簿不会离开</translation>
    </message>
    <message>
        <source>One key for models from many companies</source>
        <translation>一个密钥使用多家公司的模型</translation>
    </message>
    <message>
        <source>Open models</source>
        <translation>开放模型</translation>
    </message>
    <message>
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message>
        <source>OpenAI format</source>
        <translation>OpenAI 格式</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>兼容 OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter</source>
        <translation>OpenRouter</translation>
    </message>
    <message>
        <source>Other provider</source>
        <translation>其他服务商</translation>
    </message>
    <message>
        <source>Paid per use to %@</source>
        <translation>按用量向 %@ 付费</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste the key</source>
        <translation>粘贴密钥</translation>
    </message>
    <message>
        <source>Paste the key to continue.</source>
        <translation>请粘贴密钥以继续。</translation>
    </message>
    <message>
        <source>Pick a provider to continue.</source>
        <translation>请选择服务商以继续。</translation>
    </message>
    <message>
        <source>Prices are in US dollars per million tokens, from the provider’s price page. Leave them empty if you don’t know: the chat still works, it just can’t count the cost.</source>
        <translation>价格为每百万词元的美元价格，来自服务商的价格页面。不知道就留空：聊天仍可使用，只是无法计算费用。</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>私有</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Reset to %@’s</source>
        <translation>重置为 %@ 的设置</translation>
    </message>
    <message>
        <source>Runs on this computer. Free, and your books never leave.</source>
        <translation>在这台电脑上运行。免费，你的账簿永远不会离开。</translation>
    </message>
    <message>
        <source>Saved · ••••%@ (paste to replace)</source>
        <translation>已保存 · ••••%@（粘贴以替换）</translation>
    </message>
    <message>
        <source>Send the key as</source>
        <translation>密钥发送方式</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan</source>
        <translation>已在这台电脑上登录 · Opus、Sonnet、Haiku · 计入你的 Claude 套餐</translation>
    </message>
    <message>
        <source>Spent with API keys</source>
        <translation>API 密钥的花费</translation>
    </message>
    <message>
        <source>Split an invoice into payments</source>
        <translation>把一张发票拆分成多笔付款</translation>
    </message>
    <message>
        <source>Start from a provider you know, or any other. Every field stays editable.</source>
        <translation>从你熟悉的服务商开始，或任选其他。每个字段都可以修改。</translation>
    </message>
    <message>
        <source>Stress-test my scenario: what could break it?</source>
        <translation>对我的方案做压力测试：什么可能让它失败？</translation>
    </message>
    <message>
        <source>Suggest 3 goals for my business</source>
        <translation>为我的业务建议 3 个目标</translation>
    </message>
    <message>
        <source>Suggest budgets from my spending</source>
        <translation>根据我的支出建议预算</translation>
    </message>
    <message>
        <source>Summarise this month’s spending</source>
        <translation>总结本月的支出</translation>
    </message>
    <message>
        <source>Switch to %@</source>
        <translation>切换到 %@</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>That draft is no longer waiting.</source>
        <translation>该草稿已不再等待处理。</translation>
    </message>
    <message>
        <source>The %@ limit can’t be counted</source>
        <translation>无法计算 %@ 的上限</translation>
    </message>
    <message>
        <source>The chat stops and asks before this key goes over. Empty means no limit.</source>
        <translation>在此密钥超出上限之前，聊天会停下并询问。留空表示没有上限。</translation>
    </message>
    <message>
        <source>The key for %@ is missing. Add it again in Settings → AI agents.</source>
        <translation>缺少 %@ 的密钥。请在“设置 → AI 智能体”中重新添加。</translation>
    </message>
    <message>
        <source>The key goes in this header, as it is.</source>
        <translation>密钥会原样放入此请求头。</translation>
    </message>
    <message>
        <source>The key was refused (401)</source>
        <translation>密钥被拒绝（401）</translation>
    </message>
    <message>
        <source>The reply wasn’t in the format chosen</source>
        <translation>回复不是所选的格式</translation>
    </message>
    <message>
        <source>The service is slow or down. Try again later; nothing was saved.</source>
        <translation>服务响应慢或已中断。请稍后再试；没有保存任何内容。</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name in the next step, as its docs write them.</source>
        <translation>该服务商不公开其模型列表。请在下一步按其文档中的写法逐个添加模型名称。</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name, as its docs write them.</source>
        <translation>该服务商不公开其模型列表。请按其文档中的写法逐个添加模型名称。</translation>
    </message>
    <message>
        <source>This provider may use the other format.</source>
        <translation>该服务商可能使用另一种格式。</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Tools: whether the model can use Kelvo’s tools, from one tiny test call. A model without tools can still answer questions, but can’t read or change your books.</source>
        <translation>工具：通过一次很小的测试调用判断模型能否使用 Kelvo 的工具。不支持工具的模型仍能回答问题，但无法读取或更改你的账簿。</translation>
    </message>
    <message>
        <source>Try %@</source>
        <translation>试试 %@</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>用量</translation>
    </message>
    <message>
        <source>Usage this month</source>
        <translation>本月用量</translation>
    </message>
    <message>
        <source>Use an AI app already signed in on this computer, or your own API key. You can switch any time from the chat.</source>
        <translation>使用这台电脑上已登录的 AI 应用，或你自己的 API 密钥。可随时在聊天中切换。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>What do I have to pay this week?</source>
        <translation>我这周要付哪些款？</translation>
    </message>
    <message>
        <source>What drives recurring revenue?</source>
        <translation>经常性收入的驱动因素是什么？</translation>
    </message>
    <message>
        <source>What should I look at?</source>
        <translation>我应该关注什么？</translation>
    </message>
    <message>
        <source>What’s due next?</source>
        <translation>接下来有什么到期？</translation>
    </message>
    <message>
        <source>What’s overdue?</source>
        <translation>有哪些已逾期？</translation>
    </message>
    <message>
        <source>Which goal is most at risk?</source>
        <translation>哪个目标风险最大？</translation>
    </message>
    <message>
        <source>Which invoices are overdue?</source>
        <translation>哪些发票已逾期？</translation>
    </message>
    <message>
        <source>Which vendors cost the most?</source>
        <translation>哪些供应商花费最多？</translation>
    </message>
    <message>
        <source>Who should I chase first?</source>
        <translation>我应该先催谁付款？</translation>
    </message>
    <message>
        <source>Why did costs move?</source>
        <translation>成本为什么有变化？</translation>
    </message>
    <message>
        <source>With an API key, what the chat reads from your books goes to that provider, as with any AI app. Keys stay in this computer’s keyring: never in the books file, never in backups, never shown to agents. Hidden accounts stay hidden.</source>
        <translation>使用 API 密钥时，聊天从你的账簿中读取的内容会发送给该服务商，与任何 AI 应用一样。密钥保存在这台电脑的密钥环中：不会写入账簿文件或备份，也不会向智能体显示。隐藏的账户保持隐藏。</translation>
    </message>
    <message>
        <source>Write a progress note on my goals</source>
        <translation>写一份关于我目标进展的说明</translation>
    </message>
    <message>
        <source>X-Api-Key</source>
        <translation>X-Api-Key</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Your ChatGPT plan</source>
        <translation>你的 ChatGPT 套餐</translation>
    </message>
    <message>
        <source>Your Claude plan</source>
        <translation>你的 Claude 套餐</translation>
    </message>
    <message>
        <source>Your company’s Azure</source>
        <translation>你公司的 Azure</translation>
    </message>
    <message>
        <source>Your plan</source>
        <translation>你的套餐</translation>
    </message>
    <message>
        <source>e.g. the provider’s name</source>
        <translation>例如：服务商的名称</translation>
    </message>
    <message>
        <source>https://api.example.com/v1</source>
        <translation>https://api.example.com/v1</translation>
    </message>
    <message numerus="yes">
        <source>in %ld chats</source>
        <translation>
            <numerusform>在 %ld 个聊天中</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>only if the docs say so</source>
        <translation>仅当文档要求时</translation>
    </message>
    <message>
        <source>the keyring did not answer</source>
        <translation>密钥环没有响应</translation>
    </message>
    <message>
        <source>x-api-key</source>
        <translation>x-api-key</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Kelvo keeps API keys only in this computer’s keyring, and no keyring could keep this one. Start a Secret Service such as GNOME Keyring or KWallet, then save the key again.</source>
        <translation>Kelvo 只把 API 密钥保存在这台电脑的密钥环中，但没有密钥环能保存这个密钥。请启动 GNOME Keyring 或 KWallet 等 Secret Service，然后再次保存密钥。</translation>
    </message>
    <message>
        <source>%@ (copy)</source>
        <translation>%@（副本）</translation>
    </message>
    <message>
        <source>%@ of %ld</source>
        <translation>%@ / %ld</translation>
    </message>
    <message>
        <source>%@ · since %@</source>
        <translation>%@ · 自 %@ 起</translation>
    </message>
    <message>
        <source>%ld active</source>
        <translation>%ld 个进行中</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills, entered (post to the books)</source>
        <translation>
            <numerusform>%ld 张供应商账单，已登记（记入账簿）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld d ago</source>
        <translation>
            <numerusform>%ld 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld dates</source>
        <translation>
            <numerusform>%ld 个日期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay</source>
        <translation>
            <numerusform>%ld 天内付款</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft bills</source>
        <translation>
            <numerusform>%ld 张供应商账单草稿</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries</source>
        <translation>
            <numerusform>%ld 笔分录草稿</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm</source>
        <translation>
            <numerusform>%ld 笔分录草稿待确认</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices</source>
        <translation>
            <numerusform>%ld 张发票草稿</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.</source>
        <translation>
            <numerusform>它生成的 %ld 份草稿正在等你。确认之前不会记入账簿。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts to confirm</source>
        <translation>
            <numerusform>%ld 份草稿待确认</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld due</source>
        <translation>%ld 个到期</translation>
    </message>
    <message>
        <source>%ld ended</source>
        <translation>%ld 个已结束</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded</source>
        <translation>
            <numerusform>已记录 %ld 笔分录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries, recorded</source>
        <translation>
            <numerusform>%ld 笔分录，已记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, issued (post to the books)</source>
        <translation>
            <numerusform>%ld 张发票，已开具（记入账簿）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items</source>
        <translation>
            <numerusform>%ld 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items post now, as they are set to record them.</source>
        <translation>
            <numerusform>%ld 项现在记账，因为它们设置为直接记录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld left</source>
        <translation>
            <numerusform>剩余 %ld</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <translation>%ld / %ld</translation>
    </message>
    <message>
        <source>%ld of %ld made · %ld left · %@ to come</source>
        <translation>已生成 %ld / %ld · 剩余 %ld · 待生成 %@</translation>
    </message>
    <message>
        <source>%ld paused</source>
        <translation>%ld 个已暂停</translation>
    </message>
    <message>
        <source>%ld to make · up to today</source>
        <translation>%ld 个待生成 · 截至今天</translation>
    </message>
    <message>
        <source>1 bill entered</source>
        <translation>已登记 1 张供应商账单</translation>
    </message>
    <message>
        <source>1 draft entry to confirm in Transactions</source>
        <translation>1 笔分录草稿待在“交易”中确认</translation>
    </message>
    <message>
        <source>1 draft invoice or bill</source>
        <translation>1 张发票或供应商账单草稿</translation>
    </message>
    <message>
        <source>1 entry recorded now</source>
        <translation>现在记录 1 笔分录</translation>
    </message>
    <message>
        <source>1 invoice issued</source>
        <translation>已开具 1 张发票</translation>
    </message>
    <message>
        <source>A reminder makes nothing.</source>
        <translation>提醒不会生成任何内容。</translation>
    </message>
    <message>
        <source>A supplier’s bill on each date, due on its terms, so it shows in what you owe.</source>
        <translation>每个日期生成一张供应商账单，按条款到期，显示在你的应付款中。</translation>
    </message>
    <message>
        <source>A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances.</source>
        <translation>在你自己的账户之间转账：没有资金流入或流出，因此不计入任何月度合计。规划器仍会在两个余额之间移动它。</translation>
    </message>
    <message>
        <source>Active [tab]</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Add %@ to save.</source>
        <translation>请补充%@后保存。</translation>
    </message>
    <message>
        <source>Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.</source>
        <translation>添加房租、工资、订阅或服务费。它们会填入日历，并在到期时生成草稿。</translation>
    </message>
    <message>
        <source>After</source>
        <translation>次数后</translation>
    </message>
    <message numerus="yes">
        <source>After %ld times</source>
        <translation>
            <numerusform>%ld 次后</numerusform>
        </translation>
    </message>
    <message>
        <source>All [recurring tab]</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>All in Bills</source>
        <translation>全部在“供应商账单”中</translation>
    </message>
    <message>
        <source>All in Invoices</source>
        <translation>全部在“发票”中</translation>
    </message>
    <message>
        <source>All in Transactions</source>
        <translation>全部在“交易”中</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>全部类型</translation>
    </message>
    <message>
        <source>An item ends on its end date, after its last time, or when you end it now. It keeps its history here.</source>
        <translation>项目会在结束日期、最后一次之后或你立即结束时结束，历史记录保留在这里。</translation>
    </message>
    <message>
        <source>Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>此编辑器打开后，“%@”有了其他更改，来自智能体、撤销或其他程序。保存将以你在此输入的内容替换它。</translation>
    </message>
    <message>
        <source>Arrives as</source>
        <translation>到账为</translation>
    </message>
    <message>
        <source>Bills a customer on each date from these lines. Invoices already made stay as they are.</source>
        <translation>每个日期按这些行向客户开票。已生成的发票保持不变。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Changes apply from the next run, %@.</source>
        <translation>更改从下次运行（%@）开始生效。</translation>
    </message>
    <message>
        <source>Changes apply from the next run.</source>
        <translation>更改从下次运行开始生效。</translation>
    </message>
    <message>
        <source>Choose account · e.g. 1010 · Bank</source>
        <translation>选择账户 · 例如 1010 · 银行</translation>
    </message>
    <message>
        <source>Choose account · e.g. 6200 · Rent</source>
        <translation>选择账户 · 例如 6200 · 房租</translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>选择客户</translation>
    </message>
    <message>
        <source>Choose supplier</source>
        <translation>选择供应商</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>清除筛选</translation>
    </message>
    <message>
        <source>Couldn’t create it</source>
        <translation>无法生成</translation>
    </message>
    <message>
        <source>Couldn’t end it</source>
        <translation>无法结束</translation>
    </message>
    <message>
        <source>Couldn’t skip it</source>
        <translation>无法跳过</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>无法更新</translation>
    </message>
    <message>
        <source>Create %ld</source>
        <translation>生成 %ld 个</translation>
    </message>
    <message>
        <source>Create %ld due from %ld items</source>
        <translation>从 %ld 个项目生成 %ld 个到期项</translation>
    </message>
    <message>
        <source>Create %ld due…</source>
        <translation>生成 %ld 个到期项…</translation>
    </message>
    <message>
        <source>Create a draft</source>
        <translation>生成草稿</translation>
    </message>
    <message>
        <source>Create now</source>
        <translation>立即生成</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>删除“%@”？</translation>
    </message>
    <message>
        <source>Draft to check</source>
        <translation>待检查草稿</translation>
    </message>
    <message>
        <source>Drafts don’t touch the books until you confirm them.</source>
        <translation>草稿在你确认前不会影响账簿。</translation>
    </message>
    <message>
        <source>Drafts in Transactions</source>
        <translation>“交易”中的草稿</translation>
    </message>
    <message>
        <source>Due [recurring]</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>Due now [recurring]</source>
        <translation>现在到期</translation>
    </message>
    <message>
        <source>Due on receipt</source>
        <translation>收到即付</translation>
    </message>
    <message>
        <source>Each bill (%@)</source>
        <translation>每张供应商账单（%@）</translation>
    </message>
    <message>
        <source>Each invoice (%@)</source>
        <translation>每张发票（%@）</translation>
    </message>
    <message>
        <source>Each one is made at the rate in your books on its date; this is the fallback.</source>
        <translation>每张按其日期账簿中的汇率生成；这是备用汇率。</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>每次运行</translation>
    </message>
    <message>
        <source>Each run %@</source>
        <translation>每次运行 %@</translation>
    </message>
    <message>
        <source>Each run %@ ≈ %@</source>
        <translation>每次运行 %@ ≈ %@</translation>
    </message>
    <message>
        <source>Each run waits as a draft with the last amount; the forecast uses the average of the last three.</source>
        <translation>每次运行都以上次金额作为草稿等待；预测使用最近三次的平均值。</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>编辑“%@”</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>编辑…</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>立即结束</translation>
    </message>
    <message>
        <source>End now…</source>
        <translation>立即结束…</translation>
    </message>
    <message>
        <source>End “%@” now?</source>
        <translation>立即结束“%@”？</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Ended %@</source>
        <translation>结束于 %@</translation>
    </message>
    <message>
        <source>Ended [tab]</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>在最后一次之后已结束。不再生成任何内容，也不计入任何合计。延长可从下一个日期重新开始。</translation>
    </message>
    <message>
        <source>Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>已于结束日期 %@ 结束。不再生成任何内容，也不计入任何合计。延长可从下一个日期重新开始。</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Enter it</source>
        <translation>登记</translation>
    </message>
    <message>
        <source>Entries · money out</source>
        <translation>分录 · 支出</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>分录</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months on the %@</source>
        <translation>
            <numerusform>每 %ld 个月的 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks on %@</source>
        <translation>
            <numerusform>每 %ld 周的%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks, %@</source>
        <translation>
            <numerusform>每 %ld 周，%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years on %@</source>
        <translation>
            <numerusform>每 %ld 年的 %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is paused or has ended.</source>
        <translation>所有项目都已暂停或结束。</translation>
    </message>
    <message>
        <source>Everything due up to today, %@. Untick what you don’t want now: it stays due.</source>
        <translation>截至今天（%@）的所有到期项。取消勾选暂不需要的项目：它们仍保持到期。</translation>
    </message>
    <message>
        <source>Extend…</source>
        <translation>延长…</translation>
    </message>
    <message>
        <source>For (debit)</source>
        <translation>用于（借方）</translation>
    </message>
    <message>
        <source>Friday before</source>
        <translation>前一个星期五</translation>
    </message>
    <message>
        <source>From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card.</source>
        <translation>来自供应商账单：以分录而非供应商账单记录的费用，例如工资、清洁和用卡支付的软件。</translation>
    </message>
    <message>
        <source>If it falls on a weekend</source>
        <translation>如果遇到周末</translation>
    </message>
    <message>
        <source>If resumed</source>
        <translation>如果恢复</translation>
    </message>
    <message>
        <source>In / mo</source>
        <translation>收入 / 月</translation>
    </message>
    <message>
        <source>Issue it</source>
        <translation>开具</translation>
    </message>
    <message>
        <source>It stops today. What it already made stays in the books. You can extend it later from the Ended tab.</source>
        <translation>今天停止。已生成的内容保留在账簿中。之后可在“已结束”标签中延长。</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast.</source>
        <translation>它未来的日期会从日历和预测中移除。</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.</source>
        <translation>它未来的日期会从日历和预测中移除。它生成的内容保留在账簿中，但与此项目的关联会断开。“立即结束”会保留项目及其历史。</translation>
    </message>
    <message>
        <source>Keep the date</source>
        <translation>保持日期</translation>
    </message>
    <message>
        <source>Made %ld, last %@</source>
        <translation>已生成 %ld 个，最近一次 %@</translation>
    </message>
    <message>
        <source>Made %ld: %@.</source>
        <translation>已生成 %ld 个：%@。</translation>
    </message>
    <message>
        <source>Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.</source>
        <translation>在每个日期生成一笔分录、一张发票或一张供应商账单。第一个日期之前不会生成任何内容。</translation>
    </message>
    <message>
        <source>Monday after</source>
        <translation>下一个星期一</translation>
    </message>
    <message>
        <source>Money in / month</source>
        <translation>收入 / 月</translation>
    </message>
    <message>
        <source>Money out / month</source>
        <translation>支出 / 月</translation>
    </message>
    <message>
        <source>Money out · next 7 days</source>
        <translation>支出 · 未来 7 天</translation>
    </message>
    <message>
        <source>Monthly on the %@</source>
        <translation>每月 %@</translation>
    </message>
    <message>
        <source>Moving it moves the runs after it.</source>
        <translation>移动它会同时移动之后的运行。</translation>
    </message>
    <message>
        <source>Needed to save</source>
        <translation>保存所需</translation>
    </message>
    <message>
        <source>Net / mo</source>
        <translation>净额 / 月</translation>
    </message>
    <message>
        <source>Net / month</source>
        <translation>净额 / 月</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>New recurring</source>
        <translation>新建定期项目</translation>
    </message>
    <message>
        <source>Next %@</source>
        <translation>下次 %@</translation>
    </message>
    <message>
        <source>Next %@ won’t be made</source>
        <translation>下次 %@ 将不会生成</translation>
    </message>
    <message>
        <source>Next on</source>
        <translation>下次日期</translation>
    </message>
    <message>
        <source>Next runs</source>
        <translation>接下来的运行</translation>
    </message>
    <message>
        <source>No recurring items</source>
        <translation>没有定期项目</translation>
    </message>
    <message>
        <source>None to come.</source>
        <translation>没有后续运行。</translation>
    </message>
    <message>
        <source>Nothing active</source>
        <translation>没有进行中的项目</translation>
    </message>
    <message>
        <source>Nothing ended</source>
        <translation>没有已结束的项目</translation>
    </message>
    <message>
        <source>Nothing is made for dates in closed periods.</source>
        <translation>已结账期间内的日期不会生成任何内容。</translation>
    </message>
    <message>
        <source>Nothing made yet.</source>
        <translation>尚未生成任何内容。</translation>
    </message>
    <message>
        <source>Nothing made yet. The first will be on %@.</source>
        <translation>尚未生成任何内容。第一次将在 %@。</translation>
    </message>
    <message>
        <source>Nothing paused</source>
        <translation>没有已暂停的项目</translation>
    </message>
    <message>
        <source>Nothing was made: every date is in a closed period.</source>
        <translation>未生成任何内容：所有日期都在已结账期间内。</translation>
    </message>
    <message>
        <source>Numbered and posted on the date.</source>
        <translation>编号并在当日记账。</translation>
    </message>
    <message>
        <source>On %@</source>
        <translation>于 %@</translation>
    </message>
    <message>
        <source>Only a reminder: nothing is made. You record it yourself when it’s paid.</source>
        <translation>仅为提醒：不会生成任何内容。付款后由你自己记录。</translation>
    </message>
    <message>
        <source>Only a reminder; you record it yourself.</source>
        <translation>仅为提醒；由你自己记录。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Out / mo</source>
        <translation>支出 / 月</translation>
    </message>
    <message>
        <source>Out · 7 d</source>
        <translation>支出 · 7 天</translation>
    </message>
    <message>
        <source>Paid from (credit)</source>
        <translation>付款账户（贷方）</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it.</source>
        <translation>暂停项目，让它在一段时间内不生成任何内容。它保留日程，并一直显示在这里直到你恢复。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused [tab]</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused · nothing is made until you resume it</source>
        <translation>已暂停 · 恢复前不会生成任何内容</translation>
    </message>
    <message>
        <source>Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made.</source>
        <translation>已暂停：暂停期间不生成任何内容，也不计入任何合计。恢复后从今天之后的下一个日期开始；中间的日期不会生成。</translation>
    </message>
    <message>
        <source>Payment terms</source>
        <translation>付款条件</translation>
    </message>
    <message>
        <source>Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.</source>
        <translation>工资、费用、你账户之间的转账。供应商的费用用供应商账单可以跟踪你的欠款。</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>已记账</translation>
    </message>
    <message>
        <source>Posted to what you owe on the date.</source>
        <translation>在当日记入你的应付款。</translation>
    </message>
    <message>
        <source>Posts on the date without asking.</source>
        <translation>在当日直接记账，不再询问。</translation>
    </message>
    <message>
        <source>Ran</source>
        <translation>运行期间</translation>
    </message>
    <message>
        <source>Reference or PO</source>
        <translation>参考号或采购单号</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Reminders (nothing is made)</source>
        <translation>提醒（不生成任何内容）</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Repeat %@</source>
        <translation>重复 %@</translation>
    </message>
    <message>
        <source>Repeated</source>
        <translation>曾重复</translation>
    </message>
    <message>
        <source>Repeating bill</source>
        <translation>定期供应商账单</translation>
    </message>
    <message>
        <source>Repeating entry</source>
        <translation>定期分录</translation>
    </message>
    <message>
        <source>Repeating invoice</source>
        <translation>定期发票</translation>
    </message>
    <message>
        <source>Repeating transfer</source>
        <translation>定期转账</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Search name, account or contact</source>
        <translation>搜索名称、账户或联系人</translation>
    </message>
    <message>
        <source>Show active items</source>
        <translation>显示进行中的项目</translation>
    </message>
    <message>
        <source>Show what it made</source>
        <translation>显示它生成的内容</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>跳过下一次</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>开始于</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Starts tomorrow, so nothing is due at once.</source>
        <translation>明天开始，因此不会立即到期。</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>The %ld entries it already made stay as they are.</source>
        <translation>它已生成的 %ld 笔分录保持不变。</translation>
    </message>
    <message>
        <source>The %ld it already made stay as they are.</source>
        <translation>它已生成的 %ld 个保持不变。</translation>
    </message>
    <message>
        <source>The amount changes each time</source>
        <translation>每次金额都会变化</translation>
    </message>
    <message>
        <source>The amount varies, so each one waits as a draft for you to check.</source>
        <translation>金额会变化，因此每次都作为草稿等待你检查。</translation>
    </message>
    <message>
        <source>The entry it already made stays as it is.</source>
        <translation>它已生成的分录保持不变。</translation>
    </message>
    <message>
        <source>The one it already made stays as it is.</source>
        <translation>它已生成的那个保持不变。</translation>
    </message>
    <message>
        <source>The two accounts must be different to save.</source>
        <translation>两个账户必须不同才能保存。</translation>
    </message>
    <message>
        <source>Their account or reference</source>
        <translation>对方的账号或参考号</translation>
    </message>
    <message>
        <source>Then %@, no end</source>
        <translation>然后 %@，无结束</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>Try another name, account or kind.</source>
        <translation>请尝试其他名称、账户或类型。</translation>
    </message>
    <message>
        <source>Varies</source>
        <translation>变动</translation>
    </message>
    <message>
        <source>View calendar</source>
        <translation>查看日历</translation>
    </message>
    <message>
        <source>Waits in Bills as a draft.</source>
        <translation>在“供应商账单”中作为草稿等待。</translation>
    </message>
    <message>
        <source>Waits in Invoices as a draft.</source>
        <translation>在“发票”中作为草稿等待。</translation>
    </message>
    <message>
        <source>Waits in Transactions for you to confirm.</source>
        <translation>在“交易”中等待你确认。</translation>
    </message>
    <message>
        <source>Weekly on %@</source>
        <translation>每周%@</translation>
    </message>
    <message>
        <source>Weekly, %@</source>
        <translation>每周，%@</translation>
    </message>
    <message>
        <source>What it makes</source>
        <translation>生成内容</translation>
    </message>
    <message>
        <source>When it’s due</source>
        <translation>到期时</translation>
    </message>
    <message>
        <source>Yearly on %@</source>
        <translation>每年 %@</translation>
    </message>
    <message>
        <source>a customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>a line with an account and a price</source>
        <translation>带账户和价格的行</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>a supplier</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>and</source>
        <translation>和</translation>
    </message>
    <message>
        <source>bill %@, draft</source>
        <translation>供应商账单 %@，草稿</translation>
    </message>
    <message>
        <source>bill %@, entered</source>
        <translation>供应商账单 %@，已登记</translation>
    </message>
    <message>
        <source>bill %@, entered (posts to the books)</source>
        <translation>供应商账单 %@，已登记（记入账簿）</translation>
    </message>
    <message>
        <source>bill, draft</source>
        <translation>供应商账单，草稿</translation>
    </message>
    <message>
        <source>bill, entered</source>
        <translation>供应商账单，已登记</translation>
    </message>
    <message>
        <source>day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>draft entry</source>
        <translation>分录草稿</translation>
    </message>
    <message>
        <source>due %@</source>
        <translation>%@ 到期</translation>
    </message>
    <message>
        <source>e.g. Office rent</source>
        <translation>例如：办公室房租</translation>
    </message>
    <message>
        <source>e.g. Retainer · Acme</source>
        <translation>例如：服务费 · Acme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>已结束</translation>
    </message>
    <message>
        <source>from Recurring · %@</source>
        <translation>来自定期项目 · %@</translation>
    </message>
    <message>
        <source>how many times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>how often (1 to 366)</source>
        <translation>频率（1 到 366）</translation>
    </message>
    <message numerus="yes">
        <source>in %ld d</source>
        <translation>
            <numerusform>%ld 天后</numerusform>
        </translation>
    </message>
    <message>
        <source>in no total</source>
        <translation>不计入合计</translation>
    </message>
    <message>
        <source>invoice %@, draft</source>
        <translation>发票 %@，草稿</translation>
    </message>
    <message>
        <source>invoice %@, issued</source>
        <translation>发票 %@，已开具</translation>
    </message>
    <message>
        <source>invoice %@, issued (posts to the books)</source>
        <translation>发票 %@，已开具（记入账簿）</translation>
    </message>
    <message>
        <source>invoice, draft</source>
        <translation>发票，草稿</translation>
    </message>
    <message>
        <source>invoice, issued</source>
        <translation>发票，已开具</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最后一次</translation>
    </message>
    <message>
        <source>last amount</source>
        <translation>上次金额</translation>
    </message>
    <message>
        <source>last, %@ of %ld</source>
        <translation>最后一次，%@ / %ld</translation>
    </message>
    <message>
        <source>made %ld</source>
        <translation>已生成 %ld 个</translation>
    </message>
    <message>
        <source>makes a bill and enters it</source>
        <translation>生成供应商账单并登记</translation>
    </message>
    <message>
        <source>makes a draft bill for you</source>
        <translation>为你生成供应商账单草稿</translation>
    </message>
    <message>
        <source>makes a draft invoice for you</source>
        <translation>为你生成发票草稿</translation>
    </message>
    <message>
        <source>makes an invoice and issues it</source>
        <translation>生成发票并开具</translation>
    </message>
    <message>
        <source>mo</source>
        <translation>月</translation>
    </message>
    <message>
        <source>month</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>months</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>moved from %@</source>
        <translation>从 %@ 移来</translation>
    </message>
    <message>
        <source>not in money in or out</source>
        <translation>不计入收入或支出</translation>
    </message>
    <message>
        <source>on</source>
        <translation>在</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>在每月</translation>
    </message>
    <message>
        <source>only a reminder</source>
        <translation>仅为提醒</translation>
    </message>
    <message>
        <source>records itself</source>
        <translation>自动记录</translation>
    </message>
    <message>
        <source>reminder only</source>
        <translation>仅提醒</translation>
    </message>
    <message>
        <source>the account it’s for</source>
        <translation>所用账户</translation>
    </message>
    <message>
        <source>the account it’s paid from</source>
        <translation>付款账户</translation>
    </message>
    <message>
        <source>the exchange rate</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>times</source>
        <translation>次</translation>
    </message>
    <message>
        <source>used for each run</source>
        <translation>用于每次运行</translation>
    </message>
    <message>
        <source>waits as a draft for you</source>
        <translation>作为草稿等待你</translation>
    </message>
    <message>
        <source>was %@</source>
        <translation>原定 %@</translation>
    </message>
    <message>
        <source>week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>weekend: Friday before</source>
        <translation>周末：前一个星期五</translation>
    </message>
    <message>
        <source>weekend: Monday after</source>
        <translation>周末：下一个星期一</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <source>“%@” changed while you were editing it</source>
        <translation>你编辑时“%@”已被更改</translation>
    </message>
    <message>
        <source>“%@” left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>此编辑器打开后，“%@”已从账簿中移除。保存会把你在此输入的内容放回去。</translation>
    </message>
    <message>
        <source>“%@” posts now, as its item is set to record it.</source>
        <translation>“%@”现在记账，因为其项目设置为直接记录。</translation>
    </message>
    <message>
        <source>“%@” was removed while you were editing it</source>
        <translation>你编辑时“%@”已被删除</translation>
    </message>
    <message>
        <source>… last %@ · %ld runs</source>
        <translation>… 最后 %@ · 共 %ld 次</translation>
    </message>
    <message>
        <source>%1$@ · due %2$@</source>
        <translation>%1$@ · 到期 %2$@</translation>
    </message>
    <message>
        <source>%@ in the period</source>
        <translation>期间内 %@</translation>
    </message>
    <message>
        <source>%@ is before your books start (%@), so there is nothing to list yet.</source>
        <translation>%@ 早于账簿开始日期（%@），因此暂无内容可列出。</translation>
    </message>
    <message>
        <source>%@ isn’t in this report. Check it before exporting.</source>
        <translation>%@ 不在此报表中。导出前请核对。</translation>
    </message>
    <message>
        <source>%@ margin</source>
        <translation>利润率 %@</translation>
    </message>
    <message>
        <source>%@ to date</source>
        <translation>%@ 至今</translation>
    </message>
    <message>
        <source>%@, in millions</source>
        <translation>%@，以百万计</translation>
    </message>
    <message>
        <source>%@, in thousands</source>
        <translation>%@，以千计</translation>
    </message>
    <message>
        <source>%@: none</source>
        <translation>%@：无</translation>
    </message>
    <message numerus="yes">
        <source>%ld months</source>
        <translation>
            <numerusform>%ld 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quarters</source>
        <translation>
            <numerusform>%ld 个季度</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>A % is left blank when the base is zero or the result changes sign.</source>
        <translation>当基数为零或结果变号时，% 留空。</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are hidden.</source>
        <translation>期间内无发生额的科目已隐藏。</translation>
    </message>
    <message>
        <source>Accrual basis</source>
        <translation>权责发生制</translation>
    </message>
    <message>
        <source>Aging lists what customers owe you and what you owe suppliers, once invoices or bills are issued.</source>
        <translation>开具发票或录入供应商账单后，账龄分析会列出客户欠你的款项以及你欠供应商的款项。</translation>
    </message>
    <message>
        <source>Analyse with %@</source>
        <translation>使用 %@ 分析</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>平均成本</translation>
    </message>
    <message>
        <source>Average cost [per unit]</source>
        <translation>平均成本</translation>
    </message>
    <message>
        <source>Balance-sheet accounts at their balance; income and expenses for this fiscal year.</source>
        <translation>资产负债表科目按余额；收入和费用按本会计年度。</translation>
    </message>
    <message>
        <source>Balanced · assets = liabilities + equity</source>
        <translation>平衡 · 资产 = 负债 + 所有者权益</translation>
    </message>
    <message>
        <source>Balanced · debits = credits</source>
        <translation>平衡 · 借方 = 贷方</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation>最佳月份</translation>
    </message>
    <message>
        <source>Best quarter</source>
        <translation>最佳季度</translation>
    </message>
    <message>
        <source>By age</source>
        <translation>按账龄</translation>
    </message>
    <message>
        <source>By invoice date</source>
        <translation>按发票日期</translation>
    </message>
    <message>
        <source>Cash basis</source>
        <translation>收付实现制</translation>
    </message>
    <message>
        <source>Cash basis is worked out for this report from the same entries: invoices and bills count when paid, in proportion to what was paid. Nothing in the books changes.</source>
        <translation>本报表的收付实现制由相同分录计算：发票和供应商账单在付款时按已付比例计入。账簿不会改变。</translation>
    </message>
    <message>
        <source>Cash basis · income when it is received, expenses when they are paid</source>
        <translation>收付实现制 · 收入于收款时、费用于付款时确认</translation>
    </message>
    <message>
        <source>Cash flow fills in once money moves in a bank or cash account.</source>
        <translation>银行或现金账户有资金变动后，现金流量表即会填充。</translation>
    </message>
    <message>
        <source>Cash on %@</source>
        <translation>%@ 的现金</translation>
    </message>
    <message>
        <source>Choose another model</source>
        <translation>选择其他模型</translation>
    </message>
    <message>
        <source>Closing [report]</source>
        <translation>期末余额</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>未到期</translation>
    </message>
    <message>
        <source>Customer · invoice</source>
        <translation>客户 · 发票</translation>
    </message>
    <message>
        <source>Differs from %@ by %@</source>
        <translation>与 %@ 相差 %@</translation>
    </message>
    <message>
        <source>Drafted by %@ from this report’s figures · %@</source>
        <translation>由 %@ 根据本报表数据起草 · %@</translation>
    </message>
    <message>
        <source>Each invoice under its customer or vendor.</source>
        <translation>每张发票列在其客户或供应商下。</translation>
    </message>
    <message>
        <source>End of last year [report]</source>
        <translation>去年年末</translation>
    </message>
    <message>
        <source>End of previous month</source>
        <translation>上月末</translation>
    </message>
    <message>
        <source>Expenses paid</source>
        <translation>已付费用</translation>
    </message>
    <message>
        <source>FY %@</source>
        <translation>%@ 会计年度</translation>
    </message>
    <message>
        <source>FY %@ [in a sentence]</source>
        <translation>%@ 会计年度</translation>
    </message>
    <message>
        <source>Figures up to %@ are final (books closed through that day); later ones can still change.</source>
        <translation>截至 %@ 的数据已最终确定（账簿已结账至该日）；之后的数据仍可能变化。</translation>
    </message>
    <message>
        <source>Final [report]</source>
        <translation>已定</translation>
    </message>
    <message>
        <source>Full [amounts]</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>Go to %@</source>
        <translation>前往 %@</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>总额</translation>
    </message>
    <message>
        <source>In millions</source>
        <translation>以百万计</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>期间内</translation>
    </message>
    <message>
        <source>In thousands</source>
        <translation>以千计</translation>
    </message>
    <message>
        <source>Income received</source>
        <translation>已收收入</translation>
    </message>
    <message>
        <source>Income, net</source>
        <translation>收入净额</translation>
    </message>
    <message>
        <source>Indirect method</source>
        <translation>间接法</translation>
    </message>
    <message>
        <source>Investments differ from your holdings by %@</source>
        <translation>投资与你的持仓相差 %@</translation>
    </message>
    <message>
        <source>Matches %@</source>
        <translation>与 %@ 一致</translation>
    </message>
    <message>
        <source>Matches %@ · %@</source>
        <translation>与 %@ 一致 · %@</translation>
    </message>
    <message>
        <source>Matches the banks</source>
        <translation>与银行一致</translation>
    </message>
    <message>
        <source>Monthly average</source>
        <translation>月平均</translation>
    </message>
    <message>
        <source>Months [report]</source>
        <translation>按月</translation>
    </message>
    <message>
        <source>Months before your books start (%@) are left out.</source>
        <translation>账簿开始日期（%@）之前的月份已略去。</translation>
    </message>
    <message>
        <source>Entries dated before your books start (%@) count in the opening balances, not in this report: %@.</source>
        <translation>日期早于账簿开始日期（%@）的分录计入期初余额，不计入本报告：%@。</translation>
    </message>
    <message>
        <source>Movement [report]</source>
        <translation>变动</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>净利润</translation>
    </message>
    <message>
        <source>Net income · cash</source>
        <translation>净利润 · 收付实现制</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>后续步骤</translation>
    </message>
    <message>
        <source>Nothing sold or earned on investments yet.</source>
        <translation>尚无投资出售或收入。</translation>
    </message>
    <message>
        <source>Off by %@ against the banks</source>
        <translation>与银行相差 %@</translation>
    </message>
    <message>
        <source>Off by %@ · assets differ from liabilities + equity</source>
        <translation>相差 %@ · 资产与负债 + 所有者权益不符</translation>
    </message>
    <message>
        <source>Off by %@ · debits and credits differ</source>
        <translation>相差 %@ · 借贷不平</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>最早的在前</translation>
    </message>
    <message>
        <source>One row per customer or vendor.</source>
        <translation>每个客户或供应商一行。</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your books.</source>
        <translation>仅发送本报表的数据和期间，使用你的密钥发送到 %@。不含工具，也不含账簿中的其他数据。</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, through the %@ app on this computer and your own account. No tools, no other data from your books. Kelvo never uploads anything itself.</source>
        <translation>仅本报表的数据和期间，通过本机上的 %@ 应用和你自己的账户发送。不含工具，也不含账簿中的其他数据。Kelvo 本身从不上传任何内容。</translation>
    </message>
    <message>
        <source>Opening [report]</source>
        <translation>期初余额</translation>
    </message>
    <message>
        <source>Over %@</source>
        <translation>超过 %@</translation>
    </message>
    <message>
        <source>Over %@ days</source>
        <translation>超过 %@ 天</translation>
    </message>
    <message>
        <source>Over %@ months</source>
        <translation>超过 %@ 个月</translation>
    </message>
    <message>
        <source>Over 1 month</source>
        <translation>超过 1 个月</translation>
    </message>
    <message>
        <source>Owed to you</source>
        <translation>应收</translation>
    </message>
    <message>
        <source>Partly final</source>
        <translation>部分已定</translation>
    </message>
    <message>
        <source>Payables aging</source>
        <translation>应付账款账龄表</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>上一期间</translation>
    </message>
    <message>
        <source>Profit &amp; loss fills in as soon as you record income or an expense. Record a transaction, create an invoice, or import a bank statement.</source>
        <translation>记录收入或费用后，利润表即会填充。请记录一笔交易、创建发票或导入银行对账单。</translation>
    </message>
    <message>
        <source>Profit and loss</source>
        <translation>利润表</translation>
    </message>
    <message>
        <source>Q%@ %@</source>
        <translation>第%@季度 %@</translation>
    </message>
    <message>
        <source>Quarterly average</source>
        <translation>季度平均</translation>
    </message>
    <message>
        <source>Quarters [report]</source>
        <translation>按季度</translation>
    </message>
    <message>
        <source>Realized gains</source>
        <translation>已实现损益</translation>
    </message>
    <message>
        <source>Realized gains and investment income</source>
        <translation>已实现损益与投资收入</translation>
    </message>
    <message>
        <source>Receivables aging</source>
        <translation>应收账款账龄表</translation>
    </message>
    <message>
        <source>Same period last year</source>
        <translation>去年同期</translation>
    </message>
    <message>
        <source>Show this account’s entries</source>
        <translation>显示此科目的分录</translation>
    </message>
    <message>
        <source>Since fiscal year start</source>
        <translation>自会计年度开始</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Supplier · bill</source>
        <translation>供应商 · 供应商账单</translation>
    </message>
    <message>
        <source>Tax withheld</source>
        <translation>预扣税</translation>
    </message>
    <message>
        <source>The balance sheet fills in as soon as you record an opening balance or a transaction.</source>
        <translation>记录期初余额或交易后，资产负债表即会填充。</translation>
    </message>
    <message>
        <source>The books are closed for this whole period</source>
        <translation>此整个期间的账簿已结账</translation>
    </message>
    <message>
        <source>The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year &amp; closing.</source>
        <translation>账簿已结账至 %@，因此这些数据已最终确定。可在设置 › 会计年度与结账中重新打开。</translation>
    </message>
    <message>
        <source>The columns read %@.</source>
        <translation>各列为 %@。</translation>
    </message>
    <message>
        <source>The trial balance lists every account once something is posted.</source>
        <translation>过账后，试算平衡表会列出每个科目。</translation>
    </message>
    <message>
        <source>Unpaid bills</source>
        <translation>未付供应商账单</translation>
    </message>
    <message>
        <source>Unrealized gains (holdings not sold) are on the Balance sheet and in Profit &amp; loss, not here.</source>
        <translation>未实现损益（未出售的持仓）在资产负债表和利润表中，不在此处。</translation>
    </message>
    <message>
        <source>Up to 1 month</source>
        <translation>1 个月以内</translation>
    </message>
    <message>
        <source>Use %@ instead</source>
        <translation>改用 %@</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>需关注</translation>
    </message>
    <message>
        <source>Weakest month</source>
        <translation>最弱月份</translation>
    </message>
    <message>
        <source>Weakest quarter</source>
        <translation>最弱季度</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>Years [report]</source>
        <translation>按年</translation>
    </message>
    <message>
        <source>Years are your fiscal year (from %@)</source>
        <translation>年份为你的会计年度（自 %@ 起）</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>应付</translation>
    </message>
    <message>
        <source>Your figures are already short: thousands would round them away.</source>
        <translation>你的数据已经很小：以千计会被舍入掉。</translation>
    </message>
    <message>
        <source>accounts with no activity are hidden (View)</source>
        <translation>无发生额的科目已隐藏（视图）</translation>
    </message>
    <message>
        <source>accrual basis: %@</source>
        <translation>权责发生制：%@</translation>
    </message>
    <message>
        <source>aged by invoice date in %@</source>
        <translation>按发票日期计龄，分为 %@</translation>
    </message>
    <message>
        <source>balance-sheet accounts at their balance; income and expenses for the fiscal year from %@</source>
        <translation>资产负债表科目按余额；收入和费用按自 %@ 起的会计年度</translation>
    </message>
    <message>
        <source>bank and cash accounts %@</source>
        <translation>银行和现金账户 %@</translation>
    </message>
    <message>
        <source>by due date</source>
        <translation>按到期日</translation>
    </message>
    <message>
        <source>compared with %@</source>
        <translation>与 %@ 比较</translation>
    </message>
    <message>
        <source>edited by you</source>
        <translation>由你编辑</translation>
    </message>
    <message>
        <source>equals total assets</source>
        <translation>等于资产总额</translation>
    </message>
    <message>
        <source>fiscal year from %@</source>
        <translation>会计年度自 %@ 起</translation>
    </message>
    <message>
        <source>lateness counts from the due date</source>
        <translation>逾期自到期日起算</translation>
    </message>
    <message>
        <source>nothing sold in %@</source>
        <translation>%@ 无出售</translation>
    </message>
    <message>
        <source>one row per customer or vendor (View › Show invoices for the detail)</source>
        <translation>每个客户或供应商一行（详情见 视图 › 显示发票）</translation>
    </message>
    <message>
        <source>overpayments and credits are listed apart</source>
        <translation>多付款和贷项通知单独列出</translation>
    </message>
    <message>
        <source>unrealized gains are on the Balance sheet and in Profit and loss</source>
        <translation>未实现损益在资产负债表和利润表中</translation>
    </message>
    <message>
        <source>— %@ is before your books start (%@), so there’s nothing to compare with yet.</source>
        <translation>— %@ 早于账簿开始日期（%@），因此暂无可比较的数据。</translation>
    </message>
    <message>
        <source>Accrual</source>
        <translation>权责发生制</translation>
    </message>
    <message>
        <source>Age by</source>
        <translation>账龄依据</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>Before your books start</source>
        <translation>早于账簿开始日期</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>现金</translation>
    </message>
    <message>
        <source>Click a line to open its entry</source>
        <translation>点击一行以打开其分录</translation>
    </message>
    <message>
        <source>Earlier columns</source>
        <translation>更早的列</translation>
    </message>
    <message>
        <source>Fiscal year &amp; closing</source>
        <translation>会计年度与结账</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>导入对账单</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>发票日期</translation>
    </message>
    <message>
        <source>Later columns</source>
        <translation>更晚的列</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>此期间没有分录。</translation>
    </message>
    <message>
        <source>Nothing posted yet</source>
        <translation>尚未过账</translation>
    </message>
    <message>
        <source>Open in General ledger</source>
        <translation>在总分类账中打开</translation>
    </message>
    <message>
        <source>Show account codes</source>
        <translation>显示科目代码</translation>
    </message>
    <message>
        <source>Show accounts with no activity</source>
        <translation>显示无发生额的科目</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>显示发票</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>贷项</translation>
    </message>
    <message>
        <source>%@ by %@</source>
        <translation>截至 %2$@ 为 %1$@</translation>
    </message>
    <message>
        <source>%@ · overdue</source>
        <translation>%@ · 已逾期</translation>
    </message>
    <message numerus="yes">
        <source>%ld items · all booked</source>
        <translation>
            <numerusform>%ld 项 · 全部已入账</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue · %@</source>
        <translation>
            <numerusform>%ld 项逾期 · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items due</source>
        <translation>
            <numerusform>%ld 个定期项目到期</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>回到今天</translation>
    </message>
    <message>
        <source>Cash after</source>
        <translation>之后现金</translation>
    </message>
    <message>
        <source>Cash at end of day</source>
        <translation>当日结束时现金</translation>
    </message>
    <message>
        <source>Cash at end, %@</source>
        <translation>%@ 结束时现金</translation>
    </message>
    <message>
        <source>Cash today</source>
        <translation>今日现金</translation>
    </message>
    <message>
        <source>Cash today · %@</source>
        <translation>今日现金 · %@</translation>
    </message>
    <message>
        <source>Click to see the list</source>
        <translation>点击查看列表</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>即将到来</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts</source>
        <translation>
            <numerusform>创建 %ld 份草稿</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts for recurring items due by today?</source>
        <translation>
            <numerusform>要为截至今天到期的定期项目创建 %ld 份草稿吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Create drafts…</source>
        <translation>创建草稿…</translation>
    </message>
    <message>
        <source>Draft entry · doesn’t move cash</source>
        <translation>草稿分录 · 不涉及现金</translation>
    </message>
    <message>
        <source>Draft · not cash</source>
        <translation>草稿 · 非现金</translation>
    </message>
    <message>
        <source>Draft, not cash · %@</source>
        <translation>草稿，非现金 · %@</translation>
    </message>
    <message>
        <source>Due · invoice or bill</source>
        <translation>到期 · 发票或供应商账单</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>预计</translation>
    </message>
    <message>
        <source>Expected in</source>
        <translation>预计流入</translation>
    </message>
    <message>
        <source>Expected out</source>
        <translation>预计流出</translation>
    </message>
    <message>
        <source>Investments · expected, from last year</source>
        <translation>投资 · 预计，依据去年</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>最低点</translation>
    </message>
    <message>
        <source>New on %@</source>
        <translation>%@ 新建</translation>
    </message>
    <message>
        <source>New transaction on %@</source>
        <translation>%@ 新建交易</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>未来 14 天</translation>
    </message>
    <message>
        <source>Nothing booked or scheduled this month.</source>
        <translation>本月没有已入账或已安排的项目。</translation>
    </message>
    <message>
        <source>Nothing due in the next two weeks.</source>
        <translation>未来两周内没有到期项目。</translation>
    </message>
    <message>
        <source>Nothing in %@</source>
        <translation>%@ 没有内容</translation>
    </message>
    <message>
        <source>Nothing is booked or scheduled this month.</source>
        <translation>本月没有已入账或已安排的项目。</translation>
    </message>
    <message>
        <source>Nothing on this day</source>
        <translation>这一天没有内容</translation>
    </message>
    <message>
        <source>Open in Taxes</source>
        <translation>在税务中打开</translation>
    </message>
    <message>
        <source>Overdue invoices and non-cash drafts aren’t counted</source>
        <translation>逾期发票和非现金草稿不计入</translation>
    </message>
    <message>
        <source>Overdue items and drafts don’t change “Cash after” until they’re paid or posted.</source>
        <translation>逾期项目和草稿在付款或过账前不会改变“之后现金”。</translation>
    </message>
    <message>
        <source>Planned · recurring</source>
        <translation>计划 · 定期</translation>
    </message>
    <message>
        <source>Projected %@</source>
        <translation>预计 %@</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Record payment…</source>
        <translation>记录付款…</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>记录…</translation>
    </message>
    <message>
        <source>Review drafts</source>
        <translation>查看草稿</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>Showing drafts that move no cash</source>
        <translation>正在显示不涉及现金的草稿</translation>
    </message>
    <message>
        <source>Showing overdue items</source>
        <translation>正在显示逾期项目</translation>
    </message>
    <message>
        <source>Tax deadline</source>
        <translation>税务截止日</translation>
    </message>
    <message>
        <source>Tax deadline · %@</source>
        <translation>税务截止日 · %@</translation>
    </message>
    <message>
        <source>These books start in %@, so there’s nothing booked or scheduled this month.</source>
        <translation>这套账簿从 %@ 开始，因此本月没有已入账或已安排的项目。</translation>
    </message>
    <message>
        <source>Today is %@</source>
        <translation>今天是 %@</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>已是最新</translation>
    </message>
    <message>
        <source>Week of %@ – %@</source>
        <translation>%@ – %@ 这一周</translation>
    </message>
    <message>
        <source>Week · cash</source>
        <translation>周 · 现金</translation>
    </message>
    <message>
        <source>and %ld more</source>
        <translation>另有 %ld 项</translation>
    </message>
    <message>
        <source>bill</source>
        <translation>供应商账单</translation>
    </message>
    <message>
        <source>booked net</source>
        <translation>已入账净额</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>票息</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>股息</translation>
    </message>
    <message>
        <source>half-year interest</source>
        <translation>半年利息</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>利息</translation>
    </message>
    <message>
        <source>matures</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>paid back</source>
        <translation>偿还</translation>
    </message>
    <message>
        <source>%@ entered</source>
        <translation>已录入 %@</translation>
    </message>
    <message>
        <source>%@ issued</source>
        <translation>已开具 %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts are dated on or before then. They can’t be posted after closing.</source>
        <translation>
            <numerusform>有 %ld 张草稿的日期在该日或之前。结账后将无法过账。</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld contacts</source>
        <translation>%ld / %ld 个联系人</translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue</source>
        <translation>
            <numerusform>%ld 笔逾期</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld prices are older than %@</source>
        <translation>
            <numerusform>%ld 个价格早于 %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1–30 days</source>
        <translation>1–30 天</translation>
    </message>
    <message>
        <source>31–60 days</source>
        <translation>31–60 天</translation>
    </message>
    <message>
        <source>61–90 days</source>
        <translation>61–90 天</translation>
    </message>
    <message>
        <source>Add customers and vendors to tag entries, invoices and bills.</source>
        <translation>添加客户和供应商，即可标记分录、发票和供应商账单。</translation>
    </message>
    <message>
        <source>Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.</source>
        <translation>归档的联系人会从列表和选择器中移除。其历史记录仍保留在账簿中，“恢复”可将其找回。</translation>
    </message>
    <message>
        <source>Avg. days to pay</source>
        <translation>平均付款天数</translation>
    </message>
    <message>
        <source>Billed this year</source>
        <translation>今年供应商账单金额</translation>
    </message>
    <message>
        <source>Close through</source>
        <translation>结账截至</translation>
    </message>
    <message>
        <source>Closed through %@.</source>
        <translation>已结账至 %@。</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>联系人姓名</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>无法重新打开</translation>
    </message>
    <message>
        <source>Customer and vendor</source>
        <translation>客户兼供应商</translation>
    </message>
    <message>
        <source>Customer since %@</source>
        <translation>自 %@ 起为客户</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Customers owe you</source>
        <translation>客户欠你</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Days until due. Sets the due date on new documents.</source>
        <translation>距到期的天数，用于设定新单据的到期日。</translation>
    </message>
    <message>
        <source>Default currency</source>
        <translation>默认币种</translation>
    </message>
    <message>
        <source>Default · %@</source>
        <translation>默认 · %@</translation>
    </message>
    <message>
        <source>Document language</source>
        <translation>单据语言</translation>
    </message>
    <message>
        <source>Edit tax code</source>
        <translation>编辑税码</translation>
    </message>
    <message>
        <source>Every digit is kept.</source>
        <translation>每一位数字都会保留。</translation>
    </message>
    <message>
        <source>Everything after the opening balances can be changed again, by you and by agents. Close them again when you’re done.</source>
        <translation>期初余额之后的所有内容都可以再次被你和智能体修改。完成后请重新结账。</translation>
    </message>
    <message>
        <source>Exempt [tax kind]</source>
        <translation>免税</translation>
    </message>
    <message>
        <source>Exempt codes post nowhere</source>
        <translation>免税税码不过账</translation>
    </message>
    <message>
        <source>Exempt sales are listed on sales returns; nothing is owed on them.</source>
        <translation>免税销售会列在销项申报表上，但无需缴税。</translation>
    </message>
    <message>
        <source>Has open balance</source>
        <translation>有未结余额</translation>
    </message>
    <message>
        <source>Hidden from lists and pickers. Its history stays in the books.</source>
        <translation>在列表和选择器中隐藏。其历史记录保留在账簿中。</translation>
    </message>
    <message>
        <source>Holdings at market are at their %@ prices.</source>
        <translation>按市值计量的持仓已采用 %@ 的价格。</translation>
    </message>
    <message>
        <source>Invoiced this year</source>
        <translation>今年开票金额</translation>
    </message>
    <message>
        <source>Invoices, payments and credits in the period, with what’s still open. Send it to chase payment.</source>
        <translation>期间内的发票、付款和贷项，以及仍未结清的金额。发送给客户以催收款项。</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>最近活动</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>逾期</translation>
    </message>
    <message>
        <source>New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.</source>
        <translation>%@ 的新发票默认使用%@和 %@，金额写作 %@。每张发票仍可修改。</translation>
    </message>
    <message>
        <source>New tax code</source>
        <translation>新建税码</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>无科目</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>还没有联系人</translation>
    </message>
    <message>
        <source>No email or phone yet</source>
        <translation>还没有电子邮件或电话</translation>
    </message>
    <message>
        <source>No return to file</source>
        <translation>无需申报</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Not tracked</source>
        <translation>不跟踪</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become Final. No entry is posted and no money moves. Reopen undoes it.</source>
        <translation>该日及之前的任何内容都将无法被你或任何 AI 智能体修改。截至该日的报表将成为最终版。不会过账任何分录，也不会有资金变动。“重新打开”可撤销。</translation>
    </message>
    <message>
        <source>Open balance</source>
        <translation>未结余额</translation>
    </message>
    <message>
        <source>Open: nothing is locked.</source>
        <translation>未结账：没有任何锁定。</translation>
    </message>
    <message>
        <source>Open: only the opening balances on %@ are locked.</source>
        <translation>未结账：只锁定了 %@ 的期初余额。</translation>
    </message>
    <message>
        <source>Optional. Printed as “Attn.” under their name on invoices.</source>
        <translation>可选。在发票上以“收件人”印在其名称下方。</translation>
    </message>
    <message>
        <source>Over 90 days</source>
        <translation>超过 90 天</translation>
    </message>
    <message>
        <source>Owes you</source>
        <translation>欠你</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>Paper for this contact</source>
        <translation>此联系人的单据</translation>
    </message>
    <message>
        <source>Payment made · %@</source>
        <translation>已付款 · %@</translation>
    </message>
    <message>
        <source>Payment received · %@</source>
        <translation>已收款 · %@</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期间</translation>
    </message>
    <message>
        <source>Posts to</source>
        <translation>过账至</translation>
    </message>
    <message>
        <source>Purchase [tax kind]</source>
        <translation>进项</translation>
    </message>
    <message>
        <source>Refund paid · %@</source>
        <translation>已付退款 · %@</translation>
    </message>
    <message>
        <source>Refund received · %@</source>
        <translation>已收退款 · %@</translation>
    </message>
    <message>
        <source>Reopen the books?</source>
        <translation>重新打开账簿？</translation>
    </message>
    <message>
        <source>Return due</source>
        <translation>申报截止</translation>
    </message>
    <message>
        <source>Revalue investments</source>
        <translation>重估投资</translation>
    </message>
    <message>
        <source>Sales [tax kind]</source>
        <translation>销项</translation>
    </message>
    <message>
        <source>Search name, email, phone, tax ID</source>
        <translation>搜索名称、电子邮件、电话、税号</translation>
    </message>
    <message>
        <source>Show drafts</source>
        <translation>显示草稿</translation>
    </message>
    <message>
        <source>Statement %@ %@</source>
        <translation>对账单 %@ %@</translation>
    </message>
    <message>
        <source>Statement %@ [customer]</source>
        <translation>对账单 %@</translation>
    </message>
    <message>
        <source>Statement for %@</source>
        <translation>%@ 的对账单</translation>
    </message>
    <message>
        <source>Statement…</source>
        <translation>对账单…</translation>
    </message>
    <message>
        <source>The deadline (%@ each year) shows on your Calendar.</source>
        <translation>截止日期（每年 %@）会显示在你的日历上。</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each month) shows on your Calendar.</source>
        <translation>截止日期（每月结束后的 %@）会显示在你的日历上。</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each quarter) shows on your Calendar.</source>
        <translation>截止日期（每季度结束后的 %@）会显示在你的日历上。</translation>
    </message>
    <message>
        <source>They still owe you %@.</source>
        <translation>对方仍欠你 %@。</translation>
    </message>
    <message>
        <source>Try another tab or filter, or clear the search.</source>
        <translation>请尝试其他标签页或筛选条件，或清除搜索。</translation>
    </message>
    <message>
        <source>Try another tab, search or filter.</source>
        <translation>请尝试其他标签页、搜索或筛选条件。</translation>
    </message>
    <message>
        <source>Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.</source>
        <translation>使用适用于你业务的税率。用此税码标记发票、供应商账单或工资明细行。</translation>
    </message>
    <message>
        <source>Usual account</source>
        <translation>常用科目</translation>
    </message>
    <message>
        <source>VAT-11</source>
        <translation>增值税-13</translation>
    </message>
    <message>
        <source>Vendor since %@</source>
        <translation>自 %@ 起为供应商</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Withholding [tax kind]</source>
        <translation>代扣</translation>
    </message>
    <message>
        <source>You owe vendors</source>
        <translation>你欠供应商</translation>
    </message>
    <message>
        <source>You still owe them %@.</source>
        <translation>你仍欠对方 %@。</translation>
    </message>
    <message>
        <source>change to book %@</source>
        <translation>账面变动 %@</translation>
    </message>
    <message>
        <source>e.g. Acme Robotics</source>
        <translation>例如：Acme Robotics</translation>
    </message>
    <message>
        <source>e.g. Dana Whitfield, Accounts payable</source>
        <translation>例如：Dana Whitfield，应付账款部</translation>
    </message>
    <message>
        <source>e.g. Value added tax</source>
        <translation>例如：增值税</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>此联系人</translation>
    </message>
    <message numerus="yes">
        <source>used on %ld lines</source>
        <translation>
            <numerusform>用于 %ld 行</numerusform>
        </translation>
    </message>
    <message>
        <source>used on 1 line</source>
        <translation>用于 1 行</translation>
    </message>
    <message>
        <source>%@ · credit on %@</source>
        <translation>%@ · 冲抵 %@</translation>
    </message>
    <message>
        <source>Charges − payments</source>
        <translation>费用 − 付款</translation>
    </message>
    <message>
        <source>Date · document</source>
        <translation>日期 · 单据</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>期初余额</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>对账单</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>仍未结清</translation>
    </message>
    <message>
        <source>Assets equal liabilities plus equity</source>
        <translation>资产等于负债加所有者权益</translation>
    </message>
    <message>
        <source>Bought investments</source>
        <translation>购入的投资</translation>
    </message>
    <message>
        <source>Cash at the end</source>
        <translation>期末现金</translation>
    </message>
    <message>
        <source>Cash at the start</source>
        <translation>期初现金</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>成本</translation>
    </message>
    <message>
        <source>Cost of revenue</source>
        <translation>营业成本</translation>
    </message>
    <message>
        <source>Credits and overpayments</source>
        <translation>贷项和多付款</translation>
    </message>
    <message>
        <source>Credits from suppliers</source>
        <translation>供应商贷项</translation>
    </message>
    <message>
        <source>Debits equal credits</source>
        <translation>借方等于贷方</translation>
    </message>
    <message>
        <source>Earnings from earlier years</source>
        <translation>以前年度未分配利润</translation>
    </message>
    <message>
        <source>Earnings before the books start</source>
        <translation>账簿开始前的损益</translation>
    </message>
    <message>
        <source>Financing activities</source>
        <translation>筹资活动</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>盈亏</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>毛利润</translation>
    </message>
    <message>
        <source>Income · gross, tax withheld and net</source>
        <translation>收入 · 总额、预扣税和净额</translation>
    </message>
    <message>
        <source>Investing activities</source>
        <translation>投资活动</translation>
    </message>
    <message>
        <source>Investments match your holdings</source>
        <translation>投资与持仓一致</translation>
    </message>
    <message>
        <source>Less income reinvested · not cash</source>
        <translation>减：再投资收入 · 非现金</translation>
    </message>
    <message>
        <source>Less realized gains · counted in investing</source>
        <translation>减：已实现损益 · 计入投资活动</translation>
    </message>
    <message>
        <source>Less unrealized gains · not cash</source>
        <translation>减：未实现损益 · 非现金</translation>
    </message>
    <message>
        <source>Matches the change in your bank balances</source>
        <translation>与银行余额变动一致</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>筹资活动产生的现金净额</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>投资活动产生的现金净额</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>经营活动产生的现金净额</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>现金净变动</translation>
    </message>
    <message>
        <source>Net income, year to date</source>
        <translation>本年累计净利润</translation>
    </message>
    <message>
        <source>No contact</source>
        <translation>无联系人</translation>
    </message>
    <message>
        <source>No income in this period</source>
        <translation>此期间无收入</translation>
    </message>
    <message>
        <source>Nothing in this period</source>
        <translation>此期间无内容</translation>
    </message>
    <message>
        <source>Nothing sold in this period</source>
        <translation>此期间无出售</translation>
    </message>
    <message>
        <source>Operating activities</source>
        <translation>经营活动</translation>
    </message>
    <message>
        <source>Operating expenses</source>
        <translation>营业费用</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>营业利润</translation>
    </message>
    <message>
        <source>Other income and expenses</source>
        <translation>其他收入和费用</translation>
    </message>
    <message>
        <source>Other income · investments</source>
        <translation>其他收入 · 投资</translation>
    </message>
    <message>
        <source>Proceeds</source>
        <translation>出售所得</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Realized gains and income</source>
        <translation>已实现损益和收入</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>主营业务收入</translation>
    </message>
    <message>
        <source>Sold %@</source>
        <translation>已出售 %@</translation>
    </message>
    <message>
        <source>Sold investments</source>
        <translation>出售的投资</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>资产总计</translation>
    </message>
    <message>
        <source>Total cost of revenue</source>
        <translation>营业成本合计</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>所有者权益合计</translation>
    </message>
    <message>
        <source>Total from investments</source>
        <translation>投资损益合计</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>收入合计</translation>
    </message>
    <message>
        <source>Total liabilities</source>
        <translation>负债合计</translation>
    </message>
    <message>
        <source>Total liabilities &amp; equity</source>
        <translation>负债和所有者权益合计</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>营业费用合计</translation>
    </message>
    <message>
        <source>Total other income and expenses</source>
        <translation>其他收入和费用合计</translation>
    </message>
    <message>
        <source>Total owed to you</source>
        <translation>应收合计</translation>
    </message>
    <message>
        <source>Total realized gains</source>
        <translation>已实现损益合计</translation>
    </message>
    <message>
        <source>Total you owe</source>
        <translation>应付合计</translation>
    </message>
    <message>
        <source>Payables</source>
        <translation>应付</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>应收</translation>
    </message>
    <message>
        <source>Cash [basis]</source>
        <translation>收付实现制</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>期间</translation>
    </message>
    <message>
        <source>View [report menu]</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>%@ mo if all income stopped</source>
        <translation>如果收入全部停止则为 %@ 个月</translation>
    </message>
    <message>
        <source>%@ months if you sold investments</source>
        <translation>如果卖出投资则为 %@ 个月</translation>
    </message>
    <message>
        <source>%@ profit</source>
        <translation>%@利润</translation>
    </message>
    <message>
        <source>%@ unrealized</source>
        <translation>未实现 %@</translation>
    </message>
    <message>
        <source>%@ vs %@</source>
        <translation>%@ 对比 %@</translation>
    </message>
    <message>
        <source>%@ vs the 12 months before</source>
        <translation>%@（对比之前 12 个月）</translation>
    </message>
    <message>
        <source>%@ · %@ vs %@</source>
        <translation>%@ · %@ 对比 %@</translation>
    </message>
    <message>
        <source>%@ × %@</source>
        <translation>%@ × %@</translation>
    </message>
    <message>
        <source>%@%% margin</source>
        <translation>利润率 %@%%</translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings</source>
        <translation>
            <numerusform>%ld 项持仓</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld done</source>
        <translation>已完成 %ld/%ld</translation>
    </message>
    <message>
        <source>ARR</source>
        <translation>年度经常性收入</translation>
    </message>
    <message>
        <source>ARR %@</source>
        <translation>年度经常性收入 %@</translation>
    </message>
    <message>
        <source>All-time %@</source>
        <translation>累计 %@</translation>
    </message>
    <message>
        <source>All-time revenue</source>
        <translation>累计收入</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>落后</translation>
    </message>
    <message>
        <source>Breached</source>
        <translation>已突破</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>信用卡</translation>
    </message>
    <message>
        <source>Cash in vs out</source>
        <translation>现金流入与流出</translation>
    </message>
    <message>
        <source>Cash ÷ average monthly costs, if all income stopped</source>
        <translation>现金 ÷ 月均成本（若收入全部停止）</translation>
    </message>
    <message>
        <source>Click to see transactions</source>
        <translation>点击查看交易</translation>
    </message>
    <message>
        <source>Continue setup</source>
        <translation>继续设置</translation>
    </message>
    <message>
        <source>Everything earned since day one</source>
        <translation>从第一天起的全部收入</translation>
    </message>
    <message>
        <source>Finish setting up your books</source>
        <translation>完成账簿设置</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>固定金额</translation>
    </message>
    <message numerus="yes">
        <source>From %ld recurring items</source>
        <translation>
            <numerusform>来自 %ld 个定期项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth needs 2 years of books</source>
        <translation>增长需要 2 年的账簿</translation>
    </message>
    <message>
        <source>Growth vs last year</source>
        <translation>同比增长</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Holdings at market value</source>
        <translation>按市值计的持仓</translation>
    </message>
    <message>
        <source>Income over the past 12 months</source>
        <translation>过去 12 个月的收入</translation>
    </message>
    <message>
        <source>Last 12 months: %@</source>
        <translation>过去 12 个月：%@</translation>
    </message>
    <message>
        <source>MRR</source>
        <translation>月度经常性收入</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>已达成</translation>
    </message>
    <message>
        <source>Monthly income from recurring items</source>
        <translation>定期项目的月收入</translation>
    </message>
    <message>
        <source>Needs a month of costs</source>
        <translation>需要一个月的成本数据</translation>
    </message>
    <message>
        <source>Needs a year of books</source>
        <translation>需要一年的账簿</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>需要关注</translation>
    </message>
    <message>
        <source>No targets yet. Set one in Goals, like %@ MRR by June.</source>
        <translation>还没有目标。在“目标”中设置一个，例如 6 月前月度经常性收入达到 %@。</translation>
    </message>
    <message>
        <source>Not burning · %@ / mo</source>
        <translation>未消耗现金 · %@ / 月</translation>
    </message>
    <message>
        <source>On pace</source>
        <translation>进度正常</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>全部打开</translation>
    </message>
    <message>
        <source>Operating cost</source>
        <translation>营业费用</translation>
    </message>
    <message>
        <source>Plus cash, less debts</source>
        <translation>加现金，减负债</translation>
    </message>
    <message>
        <source>Plus investments</source>
        <translation>加投资</translation>
    </message>
    <message>
        <source>Profit (12 mo)</source>
        <translation>利润（12 个月）</translation>
    </message>
    <message>
        <source>Profit · last 12 months</source>
        <translation>利润 · 过去 12 个月</translation>
    </message>
    <message>
        <source>Reporting in %@</source>
        <translation>报告货币 %@</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Revenue %@</source>
        <translation>收入 %@</translation>
    </message>
    <message>
        <source>Revenue (12 mo)</source>
        <translation>收入（12 个月）</translation>
    </message>
    <message>
        <source>Revenue less costs, past 12 months</source>
        <translation>收入减成本，过去 12 个月</translation>
    </message>
    <message>
        <source>Revenue this month against the same month last year</source>
        <translation>本月收入与去年同月对比</translation>
    </message>
    <message>
        <source>Revenue · last 12 months</source>
        <translation>收入 · 过去 12 个月</translation>
    </message>
    <message>
        <source>Runway</source>
        <translation>现金跑道</translation>
    </message>
    <message>
        <source>Set your own formula</source>
        <translation>设置你自己的公式</translation>
    </message>
    <message>
        <source>Show in this tile</source>
        <translation>在此卡片中显示</translation>
    </message>
    <message>
        <source>Since %@</source>
        <translation>自 %@ 起</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>This month against a year ago</source>
        <translation>本月与一年前对比</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>现金总额</translation>
    </message>
    <message>
        <source>Where a straight line to the deadline would be today: %@</source>
        <translation>按直线推进到截止日期，今天应达到：%@</translation>
    </message>
    <message>
        <source>Your formula · click to change</source>
        <translation>你的公式 · 点击修改</translation>
    </message>
    <message>
        <source>by %@</source>
        <translation>截至 %@</translation>
    </message>
    <message>
        <source>e.g. 3 × revenue, or 5 × ARR</source>
        <translation>例如：3 × 收入，或 5 × 年度经常性收入</translation>
    </message>
    <message>
        <source>plus investments</source>
        <translation>加投资</translation>
    </message>
    <message>
        <source>prices %@</source>
        <translation>价格 %@</translation>
    </message>
    <message>
        <source>vs %@</source>
        <translation>对比 %@</translation>
    </message>
    <message>
        <source>%@ is clear for %@.</source>
        <translation>%1$@ 在 %2$@ 已结清。</translation>
    </message>
    <message>
        <source>%@ of cash · don’t spend this</source>
        <translation>现金中的 %@ · 请勿动用</translation>
    </message>
    <message>
        <source>%@ of profit</source>
        <translation>利润的 %@</translation>
    </message>
    <message>
        <source>%@ of profit · %@ shows a loss of %@ so far</source>
        <translation>利润的 %1$@ · %2$@ 目前亏损 %3$@</translation>
    </message>
    <message>
        <source>%@ of profit · no profit yet this fiscal year</source>
        <translation>利润的 %@ · 本会计年度尚无利润</translation>
    </message>
    <message>
        <source>%@ of profit · paid in %@: %@</source>
        <translation>利润的 %1$@ · %2$@已付：%3$@</translation>
    </message>
    <message>
        <source>%@ of profit, minus %@ paid</source>
        <translation>利润的 %1$@，减去已付的 %2$@</translation>
    </message>
    <message>
        <source>%@ shows %@: %@ was posted without a tax code</source>
        <translation>%1$@ 显示 %2$@：%3$@ 记账时未带税码</translation>
    </message>
    <message>
        <source>%@ so far</source>
        <translation>目前 %@</translation>
    </message>
    <message>
        <source>%@ · %@ had nothing to pay.</source>
        <translation>%1$@ · %2$@ 无需缴纳。</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: %@ · %@.</source>
        <translation>%1$@ · %2$@ · %3$@（%4$@）未对应申报表即进入 %5$@，因此用于支付该账户最早的未结申报表：%6$@ · %7$@。</translation>
    </message>
    <message numerus="yes">
        <source>%ld codes</source>
        <translation>
            <numerusform>%ld 个税码</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before it was due</source>
        <translation>
            <numerusform>到期前 %ld 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld periods had nothing to pay.</source>
        <translation>
            <numerusform>%ld 个期间无需缴纳。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld returns · </source>
        <translation>
            <numerusform>%ld 份申报表 · </numerusform>
        </translation>
    </message>
    <message>
        <source>A period with nothing charged or reclaimed shows here once it ends.</source>
        <translation>没有计税或抵扣的期间在结束后显示在这里。</translation>
    </message>
    <message>
        <source>Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines with them on invoices, bills and transactions.</source>
        <translation>添加销售税、增值税或 GST、进项税或预扣税，并在发票、供应商账单和交易的行上标记。</translation>
    </message>
    <message>
        <source>Add the sales tax, VAT or withholding you charge. Returns appear here as you record.</source>
        <translation>添加你收取的销售税、增值税或预扣税。记账后申报表会显示在这里。</translation>
    </message>
    <message>
        <source>Adds the tax to the card’s balance</source>
        <translation>将税款计入卡的余额</translation>
    </message>
    <message>
        <source>All of it</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>所有年份</translation>
    </message>
    <message>
        <source>Amount (%@)</source>
        <translation>金额（%@）</translation>
    </message>
    <message>
        <source>An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal year begins.</source>
        <translation>用于规划现金的估算，并非税务建议。下一会计年度开始时，“%1$@已付”从 %2$@ 重新计算。</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>现金和银行</translation>
    </message>
    <message>
        <source>Booked as money the owner put in · %@</source>
        <translation>记为业主投入的资金 · %@</translation>
    </message>
    <message>
        <source>Change match…</source>
        <translation>更改匹配…</translation>
    </message>
    <message>
        <source>Changed since filing</source>
        <translation>申报后已更改</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>累计中</translation>
    </message>
    <message>
        <source>Collecting · the period ends %@</source>
        <translation>累计中 · 期间于 %@ 结束</translation>
    </message>
    <message>
        <source>Couldn’t change the match</source>
        <translation>无法更改匹配</translation>
    </message>
    <message>
        <source>Couldn’t mark the return filed</source>
        <translation>无法将申报表标记为已申报</translation>
    </message>
    <message>
        <source>Couldn’t undo the filing</source>
        <translation>无法撤销申报</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>已覆盖</translation>
    </message>
    <message>
        <source>Covered · %@ paid is more than the %@ estimate</source>
        <translation>已覆盖 · 已付 %1$@ 超过估算的 %2$@</translation>
    </message>
    <message numerus="yes">
        <source>Due in %ld days</source>
        <translation>
            <numerusform>%ld 天后到期</numerusform>
        </translation>
    </message>
    <message>
        <source>Due in 1 day</source>
        <translation>1 天后到期</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>估算</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>免税销售额</translation>
    </message>
    <message>
        <source>Export for accountant</source>
        <translation>导出给会计师</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>已申报</translation>
    </message>
    <message>
        <source>Filed %@</source>
        <translation>%@ 已申报</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong here, file a correction and record the refund when it comes.</source>
        <translation>于 %1$@ 零税额申报。此后新增的分录意味着税务机关应退你 %2$@。如果它们属于此期间，请提交更正申报，并在收到退款时记录。</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a correction with your tax office and pay it.</source>
        <translation>于 %1$@ 零税额申报。此后新增的分录使该期间增加了 %2$@。如果它们属于此期间，请向税务机关提交更正申报并缴纳。</translation>
    </message>
    <message>
        <source>Filed %@ · not paid</source>
        <translation>%@ 已申报 · 未缴纳</translation>
    </message>
    <message>
        <source>Filed %@ · nothing to pay</source>
        <translation>%@ 已申报 · 无需缴纳</translation>
    </message>
    <message>
        <source>Filed is for returns sent with nothing paid yet, or nothing to pay.</source>
        <translation>“已申报”用于已提交但尚未缴纳或无需缴纳的申报表。</translation>
    </message>
    <message>
        <source>Filed on</source>
        <translation>申报日期</translation>
    </message>
    <message>
        <source>Filed on %@</source>
        <translation>于 %@ 申报</translation>
    </message>
    <message>
        <source>Filed · to pay</source>
        <translation>已申报 · 待缴</translation>
    </message>
    <message>
        <source>From lines tagged %@ and everything posted to %@.</source>
        <translation>来自标记 %1$@ 的行以及记入 %2$@ 的全部金额。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>知道了</translation>
    </message>
    <message>
        <source>How it’s calculated</source>
        <translation>计算方式</translation>
    </message>
    <message>
        <source>How was it paid?</source>
        <translation>如何支付的？</translation>
    </message>
    <message>
        <source>Income tax isn’t a code: its rate lives on the Income tax reserve in Summary.</source>
        <translation>所得税不是税码：其税率在“概览”的所得税准备金中设置。</translation>
    </message>
    <message>
        <source>Income tax reserve</source>
        <translation>所得税准备金</translation>
    </message>
    <message>
        <source>Income tax · estimate</source>
        <translation>所得税 · 估算</translation>
    </message>
    <message>
        <source>It’s in History, paid.</source>
        <translation>已付清，已移至历史。</translation>
    </message>
    <message>
        <source>It’s part paid now.</source>
        <translation>现已部分支付。</translation>
    </message>
    <message>
        <source>Kelvo works out tax from what you record. It isn’t tax advice: check returns with your accountant or tax office before you file.</source>
        <translation>Kelvo 根据你的记录计算税款。这不是税务建议：申报前请与会计师或税务机关核对申报表。</translation>
    </message>
    <message>
        <source>Mark as filed…</source>
        <translation>标记为已申报…</translation>
    </message>
    <message>
        <source>Mark correction filed</source>
        <translation>标记更正已申报</translation>
    </message>
    <message>
        <source>Mark correction filed…</source>
        <translation>标记更正已申报…</translation>
    </message>
    <message>
        <source>Mark it filed in History</source>
        <translation>在历史中标记为已申报</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>已匹配</translation>
    </message>
    <message>
        <source>Matched automatically</source>
        <translation>已自动匹配</translation>
    </message>
    <message>
        <source>Matches %@: %@ in the account.</source>
        <translation>与 %1$@ 一致：账户中为 %2$@。</translation>
    </message>
    <message>
        <source>Net owed</source>
        <translation>应缴净额</translation>
    </message>
    <message>
        <source>Net owed now</source>
        <translation>当前应缴净额</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>下一到期</translation>
    </message>
    <message>
        <source>Next [due date]</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>No bank entry is made. The tax account is cleared against the account you choose.</source>
        <translation>不生成银行分录。税务账户将与你选择的账户冲销。</translation>
    </message>
    <message>
        <source>No paid returns here</source>
        <translation>这里没有已付的申报表</translation>
    </message>
    <message>
        <source>No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.</source>
        <translation>自 %2$@ 以来没有付款进入 %1$@。请用“记录付款”记录，或选择“在本账簿之外支付”。</translation>
    </message>
    <message>
        <source>No periods without tax here</source>
        <translation>这里没有无税期间</translation>
    </message>
    <message>
        <source>No returns are marked filed</source>
        <translation>没有标记为已申报的申报表</translation>
    </message>
    <message>
        <source>No returns in this year</source>
        <translation>本年度没有申报表</translation>
    </message>
    <message>
        <source>No returns yet</source>
        <translation>尚无申报表</translation>
    </message>
    <message>
        <source>No tax codes yet</source>
        <translation>尚无税码</translation>
    </message>
    <message>
        <source>No taxes set up yet</source>
        <translation>尚未设置税种</translation>
    </message>
    <message>
        <source>Not paid yet</source>
        <translation>尚未缴纳</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>这里还没有内容</translation>
    </message>
    <message>
        <source>Nothing to export yet: returns appear once a tax code is used.</source>
        <translation>尚无可导出的内容：使用税码后会出现申报表。</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>无需缴纳</translation>
    </message>
    <message>
        <source>Nothing to pay · not marked filed</source>
        <translation>无需缴纳 · 未标记为已申报</translation>
    </message>
    <message>
        <source>Nothing to set aside</source>
        <translation>无需预留</translation>
    </message>
    <message>
        <source>Nothing to set aside · %@ shows a loss of %@ so far</source>
        <translation>无需预留 · %1$@ 目前亏损 %2$@</translation>
    </message>
    <message>
        <source>Nothing to set aside · no profit yet this fiscal year</source>
        <translation>无需预留 · 本会计年度尚无利润</translation>
    </message>
    <message>
        <source>Nothing was charged or reclaimed in this period, so it is filed as a nil return. Nothing is posted.</source>
        <translation>本期间没有计税或抵扣，因此按零申报处理。不记账。</translation>
    </message>
    <message>
        <source>Open entry</source>
        <translation>打开分录</translation>
    </message>
    <message>
        <source>Open payment entry</source>
        <translation>打开付款分录</translation>
    </message>
    <message>
        <source>Open the reserve</source>
        <translation>打开准备金</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>应缴</translation>
    </message>
    <message>
        <source>Owed back now</source>
        <translation>当前应退</translation>
    </message>
    <message>
        <source>Owed back to you</source>
        <translation>应退给你</translation>
    </message>
    <message>
        <source>Owed now</source>
        <translation>当前应缴</translation>
    </message>
    <message>
        <source>Paid %@.</source>
        <translation>于 %@ 支付。</translation>
    </message>
    <message>
        <source>Paid (matched automatically)</source>
        <translation>已支付（自动匹配）</translation>
    </message>
    <message>
        <source>Paid and filed returns move to History. Last paid: %@ · %@ on %@.</source>
        <translation>已付和已申报的申报表会移到历史。最近一次支付：%1$@ · %2$@，于 %3$@。</translation>
    </message>
    <message>
        <source>Paid in %@</source>
        <translation>%@已付</translation>
    </message>
    <message>
        <source>Paid in %@ (%@)</source>
        <translation>%1$@已付（%2$@）</translation>
    </message>
    <message>
        <source>Paid outside these books</source>
        <translation>在本账簿之外支付</translation>
    </message>
    <message>
        <source>Paid personally by an owner</source>
        <translation>由业主个人支付</translation>
    </message>
    <message>
        <source>Payments withheld on</source>
        <translation>被预扣的付款</translation>
    </message>
    <message>
        <source>Period ended</source>
        <translation>期间已结束</translation>
    </message>
    <message>
        <source>Period ends</source>
        <translation>期间结束</translation>
    </message>
    <message>
        <source>Pick another year, or show all years.</source>
        <translation>请选择其他年份，或显示所有年份。</translation>
    </message>
    <message>
        <source>Pick the entry that paid it.</source>
        <translation>请选择支付它的分录。</translation>
    </message>
    <message>
        <source>Posts nowhere</source>
        <translation>不记入任何账户</translation>
    </message>
    <message>
        <source>Posts to %@</source>
        <translation>记入 %@</translation>
    </message>
    <message>
        <source>Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.</source>
        <translation>于 %@ 根据账簿编制。逐行明细见同名 CSV 文件。</translation>
    </message>
    <message>
        <source>Profit this fiscal year</source>
        <translation>本会计年度利润</translation>
    </message>
    <message>
        <source>Q%ld %@</source>
        <translation>%2$@ 第%1$ld季度</translation>
    </message>
    <message>
        <source>Rates are what you set in Tax codes.</source>
        <translation>税率即你在“税码”中设置的税率。</translation>
    </message>
    <message>
        <source>Ready to pay</source>
        <translation>可缴纳</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>已收到</translation>
    </message>
    <message>
        <source>Received %@</source>
        <translation>%@ 收到</translation>
    </message>
    <message>
        <source>Received so far</source>
        <translation>目前已收到</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>已退税</translation>
    </message>
    <message>
        <source>Returns move here once they are paid in full.</source>
        <translation>申报表全额支付后会移到这里。</translation>
    </message>
    <message>
        <source>Returns you pay or mark as filed move here, with periods that had nothing to pay.</source>
        <translation>你已支付或标记为已申报的申报表会移到这里，无需缴纳的期间也在这里。</translation>
    </message>
    <message>
        <source>Same amount</source>
        <translation>金额相同</translation>
    </message>
    <message>
        <source>See them in History</source>
        <translation>在历史中查看</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>预留</translation>
    </message>
    <message>
        <source>Someone else paid</source>
        <translation>由他人支付</translation>
    </message>
    <message>
        <source>Stays in To pay until you record the payment.</source>
        <translation>在你记录付款前保留在“待付”中。</translation>
    </message>
    <message>
        <source>Still owed back</source>
        <translation>仍应退</translation>
    </message>
    <message>
        <source>Still owed back after this</source>
        <translation>此后仍应退</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>仍需缴纳</translation>
    </message>
    <message>
        <source>Still to set aside</source>
        <translation>仍需预留</translation>
    </message>
    <message>
        <source>Tax account: %@. Codes: %@.</source>
        <translation>税务账户：%1$@。税码：%2$@。</translation>
    </message>
    <message>
        <source>Tax codes</source>
        <translation>税码</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>销项税额</translation>
    </message>
    <message>
        <source>Tax on a loss</source>
        <translation>亏损的税额</translation>
    </message>
    <message>
        <source>Tax paid on purchases</source>
        <translation>进项税额</translation>
    </message>
    <message>
        <source>Taxable purchases</source>
        <translation>应税采购</translation>
    </message>
    <message>
        <source>Taxable sales</source>
        <translation>应税销售</translation>
    </message>
    <message>
        <source>That’s more than the tax office owes you on this return.</source>
        <translation>超过了税务机关就此申报表应退给你的金额。</translation>
    </message>
    <message>
        <source>That’s more than this return owes. The rest stays as a credit on %@.</source>
        <translation>超过了此申报表的应缴金额。余额作为贷方留在 %@。</translation>
    </message>
    <message>
        <source>The income tax settings changed meanwhile</source>
        <translation>所得税设置在此期间已更改</translation>
    </message>
    <message>
        <source>The payment is already in my books</source>
        <translation>该付款已在我的账簿中</translation>
    </message>
    <message>
        <source>The payment reminder for %@ is on your Calendar.</source>
        <translation>%@ 的付款提醒在你的日历中。</translation>
    </message>
    <message>
        <source>The rate or the amount paid was changed elsewhere after this panel opened. Save yours over it?</source>
        <translation>此面板打开后，税率或已付金额在别处被更改。要用你的值覆盖保存吗？</translation>
    </message>
    <message>
        <source>This payment reached %@ without a return, so Kelvo applied it to the oldest open return on that account.</source>
        <translation>此付款未对应申报表即进入 %@，因此 Kelvo 将其用于该账户最早的未结申报表。</translation>
    </message>
    <message>
        <source>Undo filing</source>
        <translation>撤销申报</translation>
    </message>
    <message>
        <source>Your rate (%)</source>
        <translation>你的税率（%）</translation>
    </message>
    <message>
        <source>all back</source>
        <translation>全部退回</translation>
    </message>
    <message>
        <source>due [date]</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>估算</translation>
    </message>
    <message>
        <source>filed %@ with %@</source>
        <translation>%1$@ 申报，金额 %2$@</translation>
    </message>
    <message>
        <source>filed [date]</source>
        <translation>申报</translation>
    </message>
    <message>
        <source>in part</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>late</source>
        <translation>逾期</translation>
    </message>
    <message>
        <source>left of %@</source>
        <translation>%@ 中剩余</translation>
    </message>
    <message>
        <source>met</source>
        <translation>按时</translation>
    </message>
    <message>
        <source>no deadline tracked</source>
        <translation>未跟踪期限</translation>
    </message>
    <message>
        <source>no return</source>
        <translation>无申报表</translation>
    </message>
    <message>
        <source>not marked filed</source>
        <translation>未标记为已申报</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>尚未</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>无到期</translation>
    </message>
    <message>
        <source>nothing else due yet</source>
        <translation>暂无其他到期</translation>
    </message>
    <message>
        <source>on the day it was due</source>
        <translation>在到期当天</translation>
    </message>
    <message>
        <source>paid [date]</source>
        <translation>支付</translation>
    </message>
    <message>
        <source>paid before these books</source>
        <translation>在本账簿之前已支付</translation>
    </message>
    <message>
        <source>received</source>
        <translation>已收到</translation>
    </message>
    <message>
        <source>return monthly, due the %@ after the month</source>
        <translation>按月申报，次月 %@ 到期</translation>
    </message>
    <message>
        <source>return quarterly, due the %@ after the quarter</source>
        <translation>按季申报，季度结束后 %@ 到期</translation>
    </message>
    <message>
        <source>return yearly, due %@</source>
        <translation>按年申报，%@ 到期</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>was due</source>
        <translation>已到期</translation>
    </message>
    <message>
        <source>was due %@</source>
        <translation>原定 %@ 到期</translation>
    </message>
    <message>
        <source>your rate · %@</source>
        <translation>你的税率 · %@</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.</source>
        <translation>%@ 位于已关账期间（关账至 %@）。请改用之后的日期，或在设置中重新打开该期间。</translation>
    </message>
    <message>
        <source>%@ is off for %@ in Settings → AI agents, in every chat mode.</source>
        <translation>%@ 在设置 → AI 智能体中已对 %@ 关闭，所有聊天模式均如此。</translation>
    </message>
    <message>
        <source>%@ may handle bookkeeping differently from larger models. Check what it changes; everything can be undone in Activity.</source>
        <translation>%@ 处理账务的方式可能与更大的模型不同。请检查它所做的更改；所有更改都可在“活动”中撤销。</translation>
    </message>
    <message>
        <source>%@: read only</source>
        <translation>%@：只读</translation>
    </message>
    <message>
        <source>%@’s monthly limit reached</source>
        <translation>%@ 已达到每月限额</translation>
    </message>
    <message numerus="yes">
        <source>%ld d late</source>
        <translation>
            <numerusform>逾期 %ld 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld failed</source>
        <translation>
            <numerusform>%ld 个失败</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more entries posted in this reply</source>
        <translation>
            <numerusform>此回复中另有 %ld 笔分录已过账</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown · oldest first</source>
        <translation>显示 %ld / %ld · 最早的在前</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more lines</source>
        <translation>
            <numerusform>另有 %ld 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Acts within Settings → AI agents · undo in Activity</source>
        <translation>在设置 → AI 智能体允许的范围内操作 · 可在“活动”中撤销</translation>
    </message>
    <message>
        <source>Acts within what Settings → AI agents allows. Every change can be undone in Activity.</source>
        <translation>在设置 → AI 智能体允许的范围内操作。每项更改都可在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Add or manage models…</source>
        <translation>添加或管理模型…</translation>
    </message>
    <message>
        <source>App and model</source>
        <translation>应用与模型</translation>
    </message>
    <message>
        <source>Applies to this chat. Other AI apps connected to these books follow Settings only.</source>
        <translation>仅适用于此聊天。连接到此账簿的其他 AI 应用只遵循设置。</translation>
    </message>
    <message>
        <source>Approved by you at %@</source>
        <translation>你已于 %@ 批准</translation>
    </message>
    <message>
        <source>Approved · %@</source>
        <translation>已批准 · %@</translation>
    </message>
    <message>
        <source>Approved · bill entered</source>
        <translation>已批准 · 供应商账单已录入</translation>
    </message>
    <message>
        <source>Approved · entry posted</source>
        <translation>已批准 · 分录已过账</translation>
    </message>
    <message>
        <source>Approved · invoice issued</source>
        <translation>已批准 · 发票已开具</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>继续提问…</translation>
    </message>
    <message>
        <source>Ask about your books… type @ to mention an account or contact</source>
        <translation>询问你的账簿… 输入 @ 提及科目或联系人</translation>
    </message>
    <message>
        <source>Ask anything about %@</source>
        <translation>关于 %@ 随便问</translation>
    </message>
    <message>
        <source>Ask only</source>
        <translation>仅提问</translation>
    </message>
    <message>
        <source>Asks first, in every mode: %@</source>
        <translation>所有模式下都先询问：%@</translation>
    </message>
    <message>
        <source>Attach a file: a receipt, an invoice PDF or a bank statement</source>
        <translation>附加文件：收据、PDF 发票或银行对账单</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>附加文件</translation>
    </message>
    <message>
        <source>Attached a file</source>
        <translation>已附加文件</translation>
    </message>
    <message>
        <source>Attaching a file</source>
        <translation>正在附加文件</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Bill entered</source>
        <translation>供应商账单已录入</translation>
    </message>
    <message>
        <source>Can’t undo: %@</source>
        <translation>无法撤销：%@</translation>
    </message>
    <message>
        <source>Changes it made before you stopped stay.</source>
        <translation>停止前所做的更改会保留。</translation>
    </message>
    <message>
        <source>Chat mode</source>
        <translation>聊天模式</translation>
    </message>
    <message>
        <source>Chats you have here are kept for these books.</source>
        <translation>你在这里的聊天会为此账簿保存。</translation>
    </message>
    <message>
        <source>Checked goals and budgets</source>
        <translation>已查看目标和预算</translation>
    </message>
    <message>
        <source>Checked recent changes</source>
        <translation>已查看最近的更改</translation>
    </message>
    <message>
        <source>Checked tax</source>
        <translation>已查看税务</translation>
    </message>
    <message>
        <source>Checked what’s coming up</source>
        <translation>已查看即将发生的事项</translation>
    </message>
    <message>
        <source>Checking goals and budgets</source>
        <translation>正在查看目标和预算</translation>
    </message>
    <message>
        <source>Checking recent changes</source>
        <translation>正在查看最近的更改</translation>
    </message>
    <message>
        <source>Checking tax</source>
        <translation>正在查看税务</translation>
    </message>
    <message>
        <source>Checking what’s coming up</source>
        <translation>正在查看即将发生的事项</translation>
    </message>
    <message>
        <source>Choose a model below, or add one in Settings → AI agents.</source>
        <translation>请在下方选择模型，或在设置 → AI 智能体中添加。</translation>
    </message>
    <message>
        <source>Close (Ctrl+J)</source>
        <translation>关闭（Ctrl+J）</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>复制为 CSV</translation>
    </message>
    <message>
        <source>Couldn’t approve · nothing changed</source>
        <translation>无法批准 · 未做任何更改</translation>
    </message>
    <message>
        <source>Couldn’t finish: %@</source>
        <translation>无法完成：%@</translation>
    </message>
    <message>
        <source>Couldn’t make the change · nothing changed</source>
        <translation>无法进行更改 · 未做任何更改</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice · nothing changed</source>
        <translation>无法开具发票 · 未做任何更改</translation>
    </message>
    <message>
        <source>Couldn’t post · nothing changed</source>
        <translation>无法过账 · 未做任何更改</translation>
    </message>
    <message>
        <source>Couldn’t record the trade</source>
        <translation>无法记录交易</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the AI is told</source>
        <translation>你已于 %@ 拒绝 · 已告知 AI</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the draft was deleted</source>
        <translation>你已于 %@ 拒绝 · 草稿已删除</translation>
    </message>
    <message>
        <source>Declined · nothing changed</source>
        <translation>已拒绝 · 未做任何更改</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>删除聊天</translation>
    </message>
    <message>
        <source>Draft %@</source>
        <translation>草稿 %@</translation>
    </message>
    <message>
        <source>Draft bill</source>
        <translation>供应商账单草稿</translation>
    </message>
    <message>
        <source>Draft entry</source>
        <translation>分录草稿</translation>
    </message>
    <message>
        <source>Draft invoice</source>
        <translation>发票草稿</translation>
    </message>
    <message>
        <source>Draft reminders</source>
        <translation>起草提醒</translation>
    </message>
    <message>
        <source>Draft short payment reminders for the overdue invoices, oldest first.</source>
        <translation>为逾期发票起草简短的付款提醒，最早的在前。</translation>
    </message>
    <message>
        <source>Drafted an entry</source>
        <translation>已起草分录</translation>
    </message>
    <message>
        <source>Drafted an invoice or bill</source>
        <translation>已起草发票或供应商账单</translation>
    </message>
    <message>
        <source>Drafting an entry</source>
        <translation>正在起草分录</translation>
    </message>
    <message>
        <source>Drafting an invoice or bill</source>
        <translation>正在起草发票或供应商账单</translation>
    </message>
    <message>
        <source>Due %@</source>
        <translation>到期 %@</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>更早</translation>
    </message>
    <message>
        <source>Earlier chats</source>
        <translation>之前的聊天</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>推理强度</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>分录已过账</translation>
    </message>
    <message>
        <source>Esc stops · the reply so far is kept</source>
        <translation>Esc 停止 · 保留已有的回复</translation>
    </message>
    <message>
        <source>Every change waits for your Approve</source>
        <translation>每项更改都等待你批准</translation>
    </message>
    <message>
        <source>Every change waits in the chat for Approve or Decline.</source>
        <translation>每项更改都在聊天中等待批准或拒绝。</translation>
    </message>
    <message>
        <source>Export the profit and loss from %@ to %@ as a PDF.</source>
        <translation>将 %@ 至 %@ 的利润表导出为 PDF。</translation>
    </message>
    <message>
        <source>For %@</source>
        <translation>给 %@</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Higher effort thinks longer and uses more of your limit.</source>
        <translation>更高的强度会思考更久，并消耗更多限额。</translation>
    </message>
    <message>
        <source>Imported a statement</source>
        <translation>已导入对账单</translation>
    </message>
    <message>
        <source>Importing a statement</source>
        <translation>正在导入对账单</translation>
    </message>
    <message>
        <source>Invoice issued</source>
        <translation>发票已开具</translation>
    </message>
    <message>
        <source>Issued %@</source>
        <translation>开具于 %@</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>跳到最新</translation>
    </message>
    <message>
        <source>Jump to latest · writing</source>
        <translation>跳到最新 · 正在撰写</translation>
    </message>
    <message numerus="yes">
        <source>Kept %ld days on this computer · change in Settings</source>
        <translation>
            <numerusform>在此电脑上保留 %ld 天 · 可在设置中更改</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer until you clear them</source>
        <translation>在此电脑上保留，直到你清除</translation>
    </message>
    <message>
        <source>Look at the attached files.</source>
        <translation>请查看附加的文件。</translation>
    </message>
    <message>
        <source>Looked at accounts</source>
        <translation>已查看科目</translation>
    </message>
    <message>
        <source>Looked at contacts</source>
        <translation>已查看联系人</translation>
    </message>
    <message>
        <source>Looked at invoices and bills</source>
        <translation>已查看发票和供应商账单</translation>
    </message>
    <message>
        <source>Looking at accounts</source>
        <translation>正在查看科目</translation>
    </message>
    <message>
        <source>Looking at contacts</source>
        <translation>正在查看联系人</translation>
    </message>
    <message>
        <source>Looking at invoices and bills</source>
        <translation>正在查看发票和供应商账单</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Made a PDF</source>
        <translation>已生成 PDF</translation>
    </message>
    <message>
        <source>Made an invoice for the sale</source>
        <translation>已为该销售开具发票</translation>
    </message>
    <message>
        <source>Make an invoice</source>
        <translation>开具发票</translation>
    </message>
    <message>
        <source>Make an invoice for the sale %@ that replaces it, so the income counts once.</source>
        <translation>为销售 %@ 开具一张替代它的发票，使收入只计算一次。</translation>
    </message>
    <message>
        <source>Making a PDF</source>
        <translation>正在生成 PDF</translation>
    </message>
    <message>
        <source>Making an invoice for the sale</source>
        <translation>正在为该销售开具发票</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Mention an account or contact</source>
        <translation>提及科目或联系人</translation>
    </message>
    <message>
        <source>Model name, e.g. gpt-5-codex</source>
        <translation>模型名称，例如 gpt-5-codex</translation>
    </message>
    <message>
        <source>Needs permission</source>
        <translation>需要许可</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>新聊天</translation>
    </message>
    <message>
        <source>No bill is overdue now.</source>
        <translation>目前没有逾期供应商账单。</translation>
    </message>
    <message>
        <source>No chat matches.</source>
        <translation>没有匹配的聊天。</translation>
    </message>
    <message>
        <source>No longer available</source>
        <translation>已不可用</translation>
    </message>
    <message>
        <source>No longer waiting</source>
        <translation>已不再等待</translation>
    </message>
    <message>
        <source>No matching account or contact</source>
        <translation>没有匹配的科目或联系人</translation>
    </message>
    <message>
        <source>Not available for the same reason.</source>
        <translation>出于同样原因不可用。</translation>
    </message>
    <message>
        <source>Not available: Settings → AI agents lets %@ read only.</source>
        <translation>不可用：设置 → AI 智能体仅允许 %@ 读取。</translation>
    </message>
    <message>
        <source>Nothing is overdue now.</source>
        <translation>目前没有逾期项目。</translation>
    </message>
    <message>
        <source>Nothing was sent, and nothing in your books changed.</source>
        <translation>未发送任何内容，你的账簿也未做任何更改。</translation>
    </message>
    <message>
        <source>Off, in every mode: %@</source>
        <translation>所有模式下均关闭：%@</translation>
    </message>
    <message>
        <source>Off: none</source>
        <translation>关闭：无</translation>
    </message>
    <message>
        <source>Open AI agents settings</source>
        <translation>打开 AI 智能体设置</translation>
    </message>
    <message>
        <source>Open AI agents settings…</source>
        <translation>打开 AI 智能体设置…</translation>
    </message>
    <message>
        <source>Open in Bills</source>
        <translation>在供应商账单中打开</translation>
    </message>
    <message>
        <source>Open in Invoices</source>
        <translation>在发票中打开</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>打开报表</translation>
    </message>
    <message>
        <source>Overdue bills</source>
        <translation>逾期供应商账单</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>逾期发票</translation>
    </message>
    <message>
        <source>Raise the limit</source>
        <translation>提高限额</translation>
    </message>
    <message>
        <source>Ran a report</source>
        <translation>已运行报表</translation>
    </message>
    <message>
        <source>Read a ledger</source>
        <translation>已读取分类账</translation>
    </message>
    <message>
        <source>Read key figures</source>
        <translation>已读取关键数据</translation>
    </message>
    <message>
        <source>Read profit and loss</source>
        <translation>已读取利润表</translation>
    </message>
    <message>
        <source>Read the balance sheet</source>
        <translation>已读取资产负债表</translation>
    </message>
    <message>
        <source>Read the forecast</source>
        <translation>已读取预测</translation>
    </message>
    <message>
        <source>Read the guide</source>
        <translation>已读取指南</translation>
    </message>
    <message>
        <source>Read the overview</source>
        <translation>已读取概览</translation>
    </message>
    <message>
        <source>Reading a ledger</source>
        <translation>正在读取分类账</translation>
    </message>
    <message>
        <source>Reading key figures</source>
        <translation>正在读取关键数据</translation>
    </message>
    <message>
        <source>Reading profit and loss</source>
        <translation>正在读取利润表</translation>
    </message>
    <message>
        <source>Reading the balance sheet</source>
        <translation>正在读取资产负债表</translation>
    </message>
    <message>
        <source>Reading the forecast</source>
        <translation>正在读取预测</translation>
    </message>
    <message>
        <source>Reading the guide</source>
        <translation>正在读取指南</translation>
    </message>
    <message>
        <source>Reading the overview</source>
        <translation>正在读取概览</translation>
    </message>
    <message>
        <source>Reads and answers. Nothing in the books can change.</source>
        <translation>只读取并回答。账簿中的任何内容都不会更改。</translation>
    </message>
    <message>
        <source>Reads only · nothing in the books can change</source>
        <translation>只读 · 账簿不会有任何更改</translation>
    </message>
    <message>
        <source>Recorded a payment</source>
        <translation>已记录收付款</translation>
    </message>
    <message>
        <source>Recorded a trade</source>
        <translation>已记录交易</translation>
    </message>
    <message>
        <source>Recorded transactions</source>
        <translation>已记录交易流水</translation>
    </message>
    <message>
        <source>Recording a payment</source>
        <translation>正在记录收付款</translation>
    </message>
    <message>
        <source>Recording a trade</source>
        <translation>正在记录交易</translation>
    </message>
    <message>
        <source>Recording transactions</source>
        <translation>正在记录交易流水</translation>
    </message>
    <message>
        <source>Remove what changed first, or decline.</source>
        <translation>请先移除已更改的内容，或拒绝。</translation>
    </message>
    <message>
        <source>Replaced by invoice %@, so the income counts once</source>
        <translation>已由发票 %@ 替代，收入只计算一次</translation>
    </message>
    <message>
        <source>Replaces %@, now voided, so the income counts once</source>
        <translation>替代 %@（现已作废），收入只计算一次</translation>
    </message>
    <message>
        <source>Resets %@</source>
        <translation>%@ 重置</translation>
    </message>
    <message>
        <source>Results vary by model: larger ones are more careful with your books.</source>
        <translation>结果因模型而异：更大的模型对账簿更谨慎。</translation>
    </message>
    <message>
        <source>Running a report</source>
        <translation>正在运行报表</translation>
    </message>
    <message>
        <source>Runs %@ on this computer with your own sign-in, connected to these books over MCP.</source>
        <translation>使用你自己的登录在此电脑上运行 %@，并通过 MCP 连接到此账簿。</translation>
    </message>
    <message>
        <source>Runs %@ on this computer. Nothing leaves it.</source>
        <translation>在此电脑上运行 %@。任何内容都不会离开此电脑。</translation>
    </message>
    <message>
        <source>Sale recorded</source>
        <translation>销售已记录</translation>
    </message>
    <message>
        <source>Saved a contact</source>
        <translation>已保存联系人</translation>
    </message>
    <message>
        <source>Saving a contact</source>
        <translation>正在保存联系人</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>搜索聊天</translation>
    </message>
    <message>
        <source>Searched entries</source>
        <translation>已搜索分录</translation>
    </message>
    <message>
        <source>Searching entries</source>
        <translation>正在搜索分录</translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>查看活动</translation>
    </message>
    <message>
        <source>Sees: %@ · %@</source>
        <translation>可见：%@ · %@</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Set by Settings → AI agents · read only</source>
        <translation>由设置 → AI 智能体决定 · 只读</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>停止（Esc）</translation>
    </message>
    <message>
        <source>Stopped by you.</source>
        <translation>已由你停止。</translation>
    </message>
    <message>
        <source>The books moved on: %@ has a payment now.</source>
        <translation>账簿已变化：%@ 现在有一笔付款。</translation>
    </message>
    <message>
        <source>The only mode Settings allows now.</source>
        <translation>设置目前只允许此模式。</translation>
    </message>
    <message>
        <source>The reply stopped before its next step.</source>
        <translation>回复在下一步之前停止了。</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>思考</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>思考中…</translation>
    </message>
    <message>
        <source>This chat · %@</source>
        <translation>此聊天 · %@</translation>
    </message>
    <message>
        <source>This key has used %@ of its %@ limit this month.</source>
        <translation>此密钥本月已使用 %@，限额为 %@。</translation>
    </message>
    <message>
        <source>Thought it through</source>
        <translation>已深思熟虑</translation>
    </message>
    <message>
        <source>Undone by you at %@ · still in Activity</source>
        <translation>你已于 %@ 撤销 · 仍在“活动”中</translation>
    </message>
    <message>
        <source>Undone since · still in Activity</source>
        <translation>之后已撤销 · 仍在“活动”中</translation>
    </message>
    <message>
        <source>Undone · removed from the books</source>
        <translation>已撤销 · 已从账簿中移除</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message numerus="yes">
        <source>Used %ld tools</source>
        <translation>
            <numerusform>使用了 %ld 个工具</numerusform>
        </translation>
    </message>
    <message>
        <source>Used 1 tool</source>
        <translation>使用了 1 个工具</translation>
    </message>
    <message>
        <source>Uses %@ with your %@ key. What it reads from these books is sent to %@.</source>
        <translation>使用 %@ 和你的 %@ 密钥。它从此账簿读取的内容会发送到 %@。</translation>
    </message>
    <message>
        <source>Voided an entry</source>
        <translation>已作废分录</translation>
    </message>
    <message>
        <source>Voided an invoice or bill</source>
        <translation>已作废发票或供应商账单</translation>
    </message>
    <message>
        <source>Voiding an entry</source>
        <translation>正在作废分录</translation>
    </message>
    <message>
        <source>Voiding an invoice or bill</source>
        <translation>正在作废发票或供应商账单</translation>
    </message>
    <message>
        <source>Waiting for you · %@</source>
        <translation>等待你处理 · %@</translation>
    </message>
    <message>
        <source>Waiting for you · enter bill</source>
        <translation>等待你处理 · 录入供应商账单</translation>
    </message>
    <message>
        <source>Waiting for you · issue invoice</source>
        <translation>等待你处理 · 开具发票</translation>
    </message>
    <message>
        <source>Waiting for you · post entry</source>
        <translation>等待你处理 · 过账分录</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, even in Auto.</source>
        <translation>正在等待，因为设置 → AI 智能体对 %@ 要求先询问，即使在自动模式下也是如此。</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, in every chat mode.</source>
        <translation>正在等待，因为设置 → AI 智能体对 %@ 要求先询问，所有聊天模式均如此。</translation>
    </message>
    <message>
        <source>Waits because this chat is set to Needs permission.</source>
        <translation>正在等待，因为此聊天设为“需要许可”。</translation>
    </message>
    <message>
        <source>Write a short payment request for %@ that I can send to %@.</source>
        <translation>为 %@ 写一份简短的付款请求，我可以发给 %@。</translation>
    </message>
    <message>
        <source>Write the request</source>
        <translation>撰写请求</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>You can also export this profit and loss.</source>
        <translation>你也可以导出此利润表。</translation>
    </message>
    <message>
        <source>You can also make an invoice for this sale.</source>
        <translation>你也可以为此销售开具发票。</translation>
    </message>
    <message>
        <source>You can also send %@ a payment request.</source>
        <translation>你也可以向 %@ 发送付款请求。</translation>
    </message>
    <message>
        <source>app’s own</source>
        <translation>应用自带</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>careful work</source>
        <translation>细致工作</translation>
    </message>
    <message>
        <source>change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>deepest</source>
        <translation>最深入</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>最快</translation>
    </message>
    <message>
        <source>free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>from Codex settings</source>
        <translation>来自 Codex 设置</translation>
    </message>
    <message>
        <source>invoice made</source>
        <translation>发票已开具</translation>
    </message>
    <message>
        <source>issue</source>
        <translation>开具</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>已开具</translation>
    </message>
    <message>
        <source>journal entry</source>
        <translation>日记账分录</translation>
    </message>
    <message>
        <source>made by %@</source>
        <translation>由 %@ 制作</translation>
    </message>
    <message>
        <source>make invoice</source>
        <translation>开具发票</translation>
    </message>
    <message>
        <source>money in</source>
        <translation>收入款项</translation>
    </message>
    <message>
        <source>money out</source>
        <translation>支出款项</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>payment recorded</source>
        <translation>收付款已记录</translation>
    </message>
    <message>
        <source>post entry</source>
        <translation>过账分录</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>已过账</translation>
    </message>
    <message>
        <source>private</source>
        <translation>私密</translation>
    </message>
    <message>
        <source>quick answers</source>
        <translation>快速回答</translation>
    </message>
    <message>
        <source>rate %@</source>
        <translation>汇率 %@</translation>
    </message>
    <message>
        <source>record payment</source>
        <translation>记录收付款</translation>
    </message>
    <message>
        <source>record trade</source>
        <translation>记录交易</translation>
    </message>
    <message>
        <source>save contact</source>
        <translation>保存联系人</translation>
    </message>
    <message>
        <source>set rate</source>
        <translation>设置汇率</translation>
    </message>
    <message>
        <source>the customer</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>trade recorded</source>
        <translation>交易已记录</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>void</source>
        <translation>作废</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>已作废</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>你的密钥</translation>
    </message>
    <message>
        <source>your plan</source>
        <translation>你的套餐</translation>
    </message>
    <message>
        <source>Settings → AI agents · the ceiling</source>
        <translation>设置 → AI 智能体 · 上限</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>%@ 余额</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ 仍可单独入账。</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ 没有 %@ 的汇率，因此未折算</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ 没有 %@ 的汇率，因此未折算</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ 未计入 · 没有 %@ 的汇率</translation>
    </message>
    <message>
        <source>%@ at cost · no %@ rate</source>
        <translation>%@ 按成本 · 没有 %@ 的汇率</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ 未折算</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>仅 %@</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>%@ 重估</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ 正在等待汇率。</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ 即 %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · 已重估</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · 保存自 %@</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld 笔已在账簿中</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld 种货币 · 按 %@ 以 %@ 汇率计</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld 笔在已结账期间</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld 笔留待以后 · 无类别或未勾选</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld 笔需要类别</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld 笔已就绪</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows</source>
        <translation>
            <numerusform>%ld 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>
            <numerusform>%ld 行没有可读的日期或金额，将被跳过：%@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>已跳过 %ld 笔 · 已在账簿中</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>已跳过 %ld 笔 · 在已结账期间</translation>
    </message>
    <message numerus="yes">
        <source>%ld transactions added to %@</source>
        <translation>
            <numerusform>已向 %2$@ 添加 %1$ld 笔交易</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 笔分录使用此账户（余额 %@），因此无法删除。请改为归档：其历史记录会保留在报表中。</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>从银行网站下载的 CSV 或 Excel 文件。</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>有贷方余额的卡仍列在“卡”下：此金额不计入现金。</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>多币种钱包（Wise、Revolut）可以持有多种货币。</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>添加规则</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>全部 %ld</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>已在账簿中 · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>描述包含以下内容时始终使用 %@</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>一次导入就是一项更改。可在结果或“活动”中撤销。</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>余额（仅核对）</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>余额核对：文件在 %2$@ 的余额为 %1$@，%3$@ 当天也是如此。两者一致。</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>余额核对：文件在 %2$@ 的余额为 %1$@，但 %3$@ 当天显示 %4$@。请对账以找出差额。</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>银行和现金是“现金和银行”下的资产。卡是“信用卡应付款”下的负债，显示为欠款。</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>银行导入</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>“银行”列出存放资金的账户及其各币种余额。添加一个账户，然后导入其对账单以带入交易。</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>入账 %@ 重估</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>入账重估</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>已于 %3$@ 将 %1$@ 记入 %2$@。</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>已入账 %@ 重估 · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>已入账 · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>从对账单文件导入交易。规则会选择类别；Kelvo 也会从你之前的选择中学习。</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>按币种</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>文件中的列</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>卡与现金分开列示：欠款显示为欠款，从不使用负号，也不从现金中扣除。</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>按顺序检查。描述中出现其文本的第一条规则生效。</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>选择银行账户</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>选择类别…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>选择从银行网站下载的对账单（CSV 或 Excel）</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>选择日期、描述和金额列</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>第 %ld 列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>无法入账重估</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>无法导入对账单</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>删除规则</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>删除规则 %ld？</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>重新检测</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>从银行网站下载。Kelvo 会记住每个账户的列。</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>将 CSV 或 Excel 对账单拖放到此处</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>汇兑损益</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>前几行</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>汇兑损益 · %@</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>第一行是标题</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>外币活动</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>在 %2$ld 行中的 %1$ld 行找到了日期、描述和金额</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>来自你的规则</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>在选择列表和“银行”中隐藏；保留在报表中。</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld transactions</source>
        <translation>
            <numerusform>导入 %ld 笔交易</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>导入 1 笔交易</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>导入对账单</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>正在导入 %2$ld 笔中的 %1$ld 笔</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>导入不再使用它。过去的分录不会改变。</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>收入 %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>在已结账期间</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>在已结账期间 · 账簿已结账至 %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>卡上的贷方余额</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>贷方余额：你支付的多于消费的</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>根据金额判断收支</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>Kelvo 在其中找不到任何行。请检查它是否为 CSV 或 Excel 格式的对账单。</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo 可读取 CSV 和 Excel 文件。请从银行下载其中一种格式的对账单后重试。</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo 会为 %@ 记住这些选择。</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>上次导入 %@</translation>
    </message>
    <message numerus="yes">
        <source>Like %ld past entries</source>
        <translation>
            <numerusform>与 %ld 笔过去的分录相同</numerusform>
        </translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>与 1 笔过去的分录相同</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>标记为银行</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>负号表示收入</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>负号表示支出</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>收入和支出分列</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>净收益 %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>净损失 %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>从未使用</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>新银行账户</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>没有 %@ 汇率</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>还没有银行、现金或卡账户</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>使用这些选择无法读取此文件中的任何日期。请检查哪一列是日期以及其书写方式。</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>没有汇率</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>没有 %@ 的汇率</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>还没有规则。在审核导入时勾选“始终使用”，或在此添加。</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>尚未导入对账单</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>%ld 个日期都不符合此顺序。</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>在能读取日期之前无可审核的内容。</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>或标记已有账户 · “现金和银行”下的资产账户</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>支出 %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>卡上欠款</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>向卡支付超出消费的部分</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>正在读取文件…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>对账 %@</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>已对账至 %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>记录向此卡的付款 →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>无法移除它仍持有的货币（%@）。</translation>
    </message>
    <message numerus="yes">
        <source>Review %ld rows</source>
        <translation>
            <numerusform>审核 %ld 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>审核 1 行</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>保存规则</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>设置 %@ 汇率…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>设置汇率…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>设置汇率…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>显示全部 %ld 笔</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>显示最近 %ld 笔</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>跳过此列</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>上次付款以来的消费</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>对账单已导入</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>对账单</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>从你 %@ 的导入中保存的选择</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>已保存的选择</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>这些选择</translation>
    </message>
    <message numerus="yes">
        <source>These choices read 0 of %ld rows</source>
        <translation>
            <numerusform>这些选择在 %ld 行中读取了 0 行</numerusform>
        </translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>可以再次导入；已添加的行会被识别。</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>此文件包含的内容超出了 Kelvo 一次能读取的量</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>此文件太大</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>此文件似乎为空</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>此文件的日期写作 %@（%@）。%@ 预期为 %@，因此无法读取任何日期。</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>这不是 Kelvo 可读取的 Excel 工作簿。请另存为 .xlsx 或 CSV 后重试。</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>如需带入其历史记录，请在添加后导入对账单。</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>输入要匹配的文本并选择类别。</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>输入要匹配的文本。</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>用作</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>使用次数</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>撤销导入</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>未实现汇兑损益 · %@</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>以前与此联系人一起使用</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>查看分录</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>查看分类账</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>当描述包含</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>你将支付给发卡机构的金额</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>没有 %@ 的 %@ 汇率，%@ 不计入现金且无法重估。</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>按 %@ 汇率</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>已入账</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>例如：AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>例如：招商银行 基本存款账户</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>最后分录 %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>上次导入 %@（%@）</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>尚无分录</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>尚未导入</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>没有汇率</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>未折算</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>未计入</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>现值 %@，按 %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>账簿价值 %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>已保存为规则</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>“%@”：导入不再使用它。过去的分录不会改变。</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>贷方余额 %@</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%1$@ 对账中 · 已勾选 %2$ld/%3$ld · 差额 %4$@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ 已对账 · 已勾选 %ld 笔 · 期末余额 %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ 已对账 · 无交易 · 期末余额 %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries in the books</source>
        <translation>
            <numerusform>账簿中有 %ld 笔分录</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>此对账单上有 %ld/%ld 笔分录。</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>已勾选 %ld/%ld</translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry</source>
        <translation>
            <numerusform>%ld 行对账单没有对应分录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statements</source>
        <translation>
            <numerusform>%ld 份对账单</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>已勾选 %ld 笔</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 行对账单（%1$@ · %2$@ · %3$@）看起来像 %5$@ 的 %4$@。摘要中可以勾选它。</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 行对账单没有对应分录。它在摘要中，可随时添加。</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 行对账单看起来像 %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>差额为零但什么都没勾选，可能表示还没开始勾选。请勾选对账单上的项目，或确认对账单为空。</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>可以对账的账户</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>添加后它会以 %@ 的日期返回，并已勾选。</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>添加缺少的交易…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>添加缺少的…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>添加此行…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>由你添加</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>欠款金额</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>按对账单填写；如果透支，请加负号。</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>暂时无法完成</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>扣款</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>扣款</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>已勾选扣款 · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>结账至 %@…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>对账单期末余额</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>从 %@ 对账单中抄录两项数据，然后勾选上面的每笔分录。</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>无法放弃</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>无法开始</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>涵盖 %@ – %@</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>放弃此次对账？</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>放弃…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>已全部勾选</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>全部与对账单相符。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>完成对账</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>差额为 %@ 时才能完成。还差 %@。</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>已于 %@ 完成。这些勾选已锁定；如需更改，请在下方重新打开 %@。</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>第一份对账单 · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>来自 %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>来自之前的对账单</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>历史 · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>如果两者都在你的对账单上，请勾选它们。</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>如果它在你的对账单上，请勾选。</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>如果对账单显示利息、手续费或你未记录的扣款，请添加。同时检查对账单余额是否有输入错误。</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>对账中 · 已勾选 %ld/%ld</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>勾选将被清除。你的分录不会改变。</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>勾选可以再次更改。正确后请再次完成。</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>与差额相符</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>已勾选收入 · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>已勾选支出 · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>我的对账单在此期间没有交易，期末余额为 %@。</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>还没有可对账的账户</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>未勾选</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>列表中没有合计为 %@ 的项目</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>什么都没勾选，所以差额为零还不能说明什么。</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>此对账单上没有这个方向的项目。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>
            <numerusform>未勾选：期间内有 %ld 笔分录，但没有一笔标记为在对账单上。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>此对账单上没有可勾选的项目</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>有一笔扣款与差额相符</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>有一笔分录与差额相符</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>打开银行</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>或者把对账单发送给你的 AI 应用：它会替你勾选，供你核对。</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>期初欠款</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>期初欠款 · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>对账单上的欠款</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>还款</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>已勾选还款 · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>由 %@ 准备</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>由 %1$@ 根据 %2$@ 准备。</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>由 %@ 准备。</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>已就绪。完成后将锁定这 %ld 个勾选。</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>已就绪。完成后将锁定此勾选。</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>已就绪。完成后将记录一份空对账单；没有勾选任何项目。</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>对账 %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>已对账至 %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>已对账至 %@ · %@ 待对账</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>对账会将银行、现金或信用卡账户与其对账单核对。将某个账户标记为此类账户，或添加一个新账户。</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>重新打开此次对账？</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>金额相同，日期不同。如果是同一笔，请勾选。</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>稍后继续</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>已保存在你的账簿中；可从中断处继续。</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>搜索范围包括摘要、编号和金额。</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>显示摘要</translation>
    </message>
    <message numerus="yes">
        <source>Split · %ld accounts</source>
        <translation>
            <numerusform>拆分 · %ld 个账户</numerusform>
        </translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>开始勾选</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>期初 · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>期初 · 期初余额</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>从 %2$@ 的余额 %1$@ 开始。</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>从你 %2$@ 对账单的期末余额 %1$@ 开始。</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>从 %@ 开始。</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>对账单 %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>对账单 %@。</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>对账单余额</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>对账单截止日</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>对账单 · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>账簿已结账至 %@。</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>账簿尚未结账。</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>差额为零。请检查勾选，然后完成：是否完成由你决定。</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>对账单和账簿都没有活动。</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>对账单比你勾选的多 %@。</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>对账单比你勾选的少 %@。</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>对账单显示的欠款比你勾选的少 %@。</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>对账单显示的欠款比你勾选的多 %@。</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>%2$@ 及之前 %1$@ 上没有分录。如果对账单显示利息或手续费，请添加。</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>此对账单</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>勾选 %@</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>全部勾选</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>勾选两者</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>勾选</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>勾选或添加仍缺少的项目；是否完成由你决定。</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>已勾选</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>已勾选余额</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>已勾选欠款</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>从 %@ 转入</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>转至 %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>两笔分录合计等于差额</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>输入期末余额即可开始</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>撤销此次对账以修正勾选</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>取消全部勾选</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>卡片显示你欠的金额。如果显示为贷方余额，请输入负号。</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>卡片显示你欠的金额；如有贷方余额请加负号。</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>没有可勾选的项目时，完成需要你确认对账单也为空。</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>按今日汇率（%2$@）价值 %1$@</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>你已确认对账单没有交易；期间内的分录保持未勾选。</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>期末余额</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>截至 %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>完成于 %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>无交易</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>由 %@ 准备</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>搜索摘要、编号或金额</translation>
    </message>
    <message>
        <source>Add a missing transaction</source>
        <translation>添加缺失的交易</translation>
    </message>
    <message>
        <source>Add and tick</source>
        <translation>添加并勾选</translation>
    </message>
    <message>
        <source>Charged to</source>
        <translation>记入</translation>
    </message>
    <message>
        <source>Couldn’t add the transaction</source>
        <translation>无法添加交易</translation>
    </message>
    <message>
        <source>Difference after adding</source>
        <translation>添加后的差额</translation>
    </message>
    <message>
        <source>From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, so the difference reaches %@.</source>
        <translation>来自 %@ 未能匹配的对账单行。它按对账单日期记录，并以已勾选状态返回，因此差额将变为 %@。</translation>
    </message>
    <message>
        <source>In the statement period, %@</source>
        <translation>在对账单期间内，%@</translation>
    </message>
    <message>
        <source>It’s dated in the statement period and comes back ticked.</source>
        <translation>它按对账单期间内的日期记录，并以已勾选状态返回。</translation>
    </message>
    <message>
        <source>Outside the statement; it will be dated %@</source>
        <translation>不在对账单期间内；将记为 %@</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>付给</translation>
    </message>
    <message>
        <source>Suggested from your import rules</source>
        <translation>根据你的导入规则推荐</translation>
    </message>
    <message>
        <source>The account being reconciled</source>
        <translation>正在对账的账户</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.</source>
        <translation>没有 %@ 在 %@ 的汇率。请在 设置 → 货币 中添加后重试。</translation>
    </message>
    <message>
        <source>What the statement says</source>
        <translation>对账单上的描述</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any you don’t want.</source>
        <translation>
            <numerusform>AI 应用的 %ld 项更改正等待你查看。它们已在你的账簿中；不需要的可以撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of these records changed again since. Undoing would also remove those later changes.</source>
        <translation>其中 %ld 条记录此后又被更改过。撤销也会移除这些后来的更改。</translation>
    </message>
    <message>
        <source>Accounts &amp; tax</source>
        <translation>账户与税</translation>
    </message>
    <message>
        <source>Accounts used by invoices and bills</source>
        <translation>发票和供应商账单使用的账户</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Added %@</source>
        <translation>添加了 %@</translation>
    </message>
    <message numerus="yes">
        <source>Added %ld items</source>
        <translation>
            <numerusform>已添加 %ld 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Agent settings</source>
        <translation>智能体设置</translation>
    </message>
    <message>
        <source>Amounts and accounts</source>
        <translation>金额与账户</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>应用图标</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>银行信息</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>企业信息</translation>
    </message>
    <message>
        <source>Changed %@</source>
        <translation>更改了 %@</translation>
    </message>
    <message numerus="yes">
        <source>Changed %ld items</source>
        <translation>
            <numerusform>已更改 %ld 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed: %@</source>
        <translation>已更改：%@</translation>
    </message>
    <message>
        <source>Closed the books through %@</source>
        <translation>账簿已结账至 %@</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>结账日期</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>贷项</translation>
    </message>
    <message>
        <source>Edited %@</source>
        <translation>编辑了 %@</translation>
    </message>
    <message>
        <source>Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.</source>
        <translation>这些账簿的每一项更改，无论是你还是 AI 应用所做，都会在这里保留 90 天，且每一项都可撤销。</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Footer note</source>
        <translation>页脚备注</translation>
    </message>
    <message>
        <source>Held at</source>
        <translation>托管于</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>隐藏更改</translation>
    </message>
    <message>
        <source>Imported %@</source>
        <translation>导入了 %@</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>发票设计</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>发票前缀</translation>
    </message>
    <message>
        <source>Issued bill %@</source>
        <translation>录入了供应商账单 %@</translation>
    </message>
    <message>
        <source>Issued invoice %@</source>
        <translation>开具了发票 %@</translation>
    </message>
    <message>
        <source>It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead.</source>
        <translation>它与此更改中的另一条记录相关联，例如发票及其分录。请改为撤销整个更改。</translation>
    </message>
    <message>
        <source>Kept 90 days</source>
        <translation>保留 90 天</translation>
    </message>
    <message>
        <source>Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period.</source>
        <translation>在你的账簿文件中保留 90 天。已结账期间内的更改无法撤销：请用分录冲回，或重新打开该期间。</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <source>Mark all reviewed</source>
        <translation>全部标记为已查看</translation>
    </message>
    <message>
        <source>Mark reviewed</source>
        <translation>标记为已查看</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>没有待查看的内容</translation>
    </message>
    <message>
        <source>Now posts</source>
        <translation>现在的过账</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Only this record goes back to how it was before the change. The rest of the change stays.</source>
        <translation>只有这条记录会恢复到更改前的样子。更改的其余部分保持不变。</translation>
    </message>
    <message>
        <source>Open Reconciliation</source>
        <translation>打开对账</translation>
    </message>
    <message>
        <source>Open it where it lives; ‹ brings you back here</source>
        <translation>在它所在的位置打开；‹ 可返回这里</translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation>开账日期</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>已记录</translation>
    </message>
    <message>
        <source>Recorded %@</source>
        <translation>记录了 %@</translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries</source>
        <translation>
            <numerusform>已记录 %ld 笔分录</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorded a payment on %@</source>
        <translation>记录了 %@ 的付款</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>已移除</translation>
    </message>
    <message>
        <source>Removed %@</source>
        <translation>移除了 %@</translation>
    </message>
    <message numerus="yes">
        <source>Removed %ld items</source>
        <translation>
            <numerusform>已移除 %ld 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Reopened the books</source>
        <translation>重新打开了账簿</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>已恢复</translation>
    </message>
    <message>
        <source>Restored %@</source>
        <translation>恢复了 %@</translation>
    </message>
    <message>
        <source>Search number, name or amount</source>
        <translation>搜索编号、名称或金额</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>显示更改</translation>
    </message>
    <message>
        <source>Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.</source>
        <translation>其中一些日期在 %@ 或之前，账簿已结账。请重新打开该期间以撤销它们；其他的请逐一撤销。</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Tax ID on invoices</source>
        <translation>发票上的税号</translation>
    </message>
    <message>
        <source>Tax settings</source>
        <translation>税务设置</translation>
    </message>
    <message>
        <source>This change can’t be read any more.</source>
        <translation>此更改已无法读取。</translation>
    </message>
    <message>
        <source>This change was already undone.</source>
        <translation>此更改已被撤销。</translation>
    </message>
    <message>
        <source>This touches %@, and the books are closed through %@. Reopen the period to undo it.</source>
        <translation>这涉及 %@，而账簿已结账至 %@。请重新打开该期间以撤销。</translation>
    </message>
    <message>
        <source>Try another kind or person, or clear the search.</source>
        <translation>请尝试其他类型或人员，或清除搜索。</translation>
    </message>
    <message>
        <source>Try another word, kind or person.</source>
        <translation>请尝试其他词语、类型或人员。</translation>
    </message>
    <message>
        <source>Undid: %@</source>
        <translation>已撤销：%@</translation>
    </message>
    <message>
        <source>Undo all %ld</source>
        <translation>全部撤销 %ld 项</translation>
    </message>
    <message>
        <source>Undo puts %@ back the way it was, as one new change you can redo.</source>
        <translation>撤销会将 %@ 恢复原样，作为一项可重做的新更改。</translation>
    </message>
    <message>
        <source>Undo puts every record back the way it was, as one new change you can redo.</source>
        <translation>撤销会将每条记录恢复原样，作为一项可重做的新更改。</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>撤销此更改</translation>
    </message>
    <message>
        <source>Undo this one</source>
        <translation>只撤销这一项</translation>
    </message>
    <message>
        <source>Undone by %@ at %@</source>
        <translation>由 %@ 于 %@ 撤销</translation>
    </message>
    <message>
        <source>Undone by you at %@</source>
        <translation>由你于 %@ 撤销</translation>
    </message>
    <message>
        <source>Void reason</source>
        <translation>作废原因</translation>
    </message>
    <message>
        <source>Voided %@</source>
        <translation>作废了 %@</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>账簿名称</translation>
    </message>
    <message>
        <source>You asked</source>
        <translation>你的请求</translation>
    </message>
    <message>
        <source>and %ld more · Show all</source>
        <translation>还有 %ld 项 · 全部显示</translation>
    </message>
    <message>
        <source>in the chat</source>
        <translation>在聊天中</translation>
    </message>
    <message numerus="yes">
        <source>in the chat · %ld changes</source>
        <translation>
            <numerusform>在聊天中 · %ld 项更改</numerusform>
        </translation>
    </message>
    <message>
        <source>this record</source>
        <translation>这条记录</translation>
    </message>
    <message>
        <source>with its entry</source>
        <translation>连同其分录</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>所有人</translation>
    </message>
    <message>
        <source>%@ is already used by another series. Pick another prefix so numbers never clash.</source>
        <translation>%@ 已被其他编号系列使用。请另选前缀，以免编号冲突。</translation>
    </message>
    <message numerus="yes">
        <source>%ld documents</source>
        <translation>
            <numerusform>%ld 份单据</numerusform>
        </translation>
    </message>
    <message>
        <source>A rate entered for a date replaces any rate for that currency on the same day. Removing a rate doesn’t change entries already recorded with it.</source>
        <translation>为某日期输入的汇率会替换该货币同一天的任何汇率。删除汇率不会改变已用它记录的分录。</translation>
    </message>
    <message>
        <source>Add %@ rate</source>
        <translation>添加 %@ 的汇率</translation>
    </message>
    <message>
        <source>Add a rate so amounts in %@ can be shown in %@.</source>
        <translation>添加汇率，以便将 %@ 金额显示为 %@。</translation>
    </message>
    <message>
        <source>Add rate</source>
        <translation>添加汇率</translation>
    </message>
    <message>
        <source>Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.</source>
        <translation>加入年份，例如 INV-2027-0001，并每年从 1 重新开始。</translation>
    </message>
    <message>
        <source>Closing the books</source>
        <translation>结账</translation>
    </message>
    <message>
        <source>Couldn’t remove the rate</source>
        <translation>无法删除汇率</translation>
    </message>
    <message>
        <source>Couldn’t save the rate</source>
        <translation>无法保存汇率</translation>
    </message>
    <message>
        <source>Currencies in use</source>
        <translation>使用中的货币</translation>
    </message>
    <message>
        <source>Drafts have no number: an invoice or credit note gets the next number when it’s issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re made, because they’re sent as drafts.</source>
        <translation>草稿没有编号：发票或贷项通知单在开具时获得下一个编号，因此删除草稿不会留下空号。报价单在创建时编号，因为它们以草稿形式发送。</translation>
    </message>
    <message>
        <source>Enter a rate above zero.</source>
        <translation>请输入大于零的汇率。</translation>
    </message>
    <message>
        <source>Enter a whole number, %ld or higher.</source>
        <translation>请输入 %ld 或更大的整数。</translation>
    </message>
    <message>
        <source>Entries already recorded keep their own rate. Reports and revaluations on that day use the rate before it, if there is one.</source>
        <translation>已记录的分录保留各自的汇率。当天的报表和重估将使用此前的汇率（如有）。</translation>
    </message>
    <message>
        <source>Every account, invoice and bill can use any currency below. Reports, budgets and goals are shown in your reporting currency.</source>
        <translation>每个账户、发票和供应商账单都可以使用下列任意货币。报表、预算和目标以你的报告货币显示。</translation>
    </message>
    <message>
        <source>Give it a prefix, like INV-.</source>
        <translation>请设置前缀，例如 INV-。</translation>
    </message>
    <message>
        <source>How new invoices, bills and journal entries are numbered. Numbers never repeat, which tax offices in most countries require.</source>
        <translation>新发票、供应商账单和日记账分录的编号方式。编号从不重复，这是大多数国家税务机关的要求。</translation>
    </message>
    <message>
        <source>Last %@</source>
        <translation>最近 %@</translation>
    </message>
    <message>
        <source>Locks a finished period so nothing on or before the date can change. Reopen it to fix something.</source>
        <translation>锁定已结束的期间，使该日期及之前的内容无法更改。如需修改，请重新打开。</translation>
    </message>
    <message>
        <source>Month-end revaluation and reports use the %@ rate (%@) until you add one. Rates come from you; Kelvo never fetches them.</source>
        <translation>在你添加之前，月末重估和报表使用 %@ 的汇率（%@）。汇率由你提供；Kelvo 从不自动获取。</translation>
    </message>
    <message>
        <source>No %@ rate for %@ yet</source>
        <translation>尚无 %@ 在 %@ 的汇率</translation>
    </message>
    <message>
        <source>No rate yet</source>
        <translation>尚无汇率</translation>
    </message>
    <message>
        <source>Numbers only move forward. The lowest it takes is %ld.</source>
        <translation>编号只能向前。可设置的最小值是 %ld。</translation>
    </message>
    <message>
        <source>Pick a currency other than %@.</source>
        <translation>请选择 %@ 以外的货币。</translation>
    </message>
    <message>
        <source>Rate history</source>
        <translation>汇率历史</translation>
    </message>
    <message>
        <source>Remove the %@ rate for %@?</source>
        <translation>删除 %@ 在 %@ 的汇率？</translation>
    </message>
    <message>
        <source>Remove this rate</source>
        <translation>删除此汇率</translation>
    </message>
    <message>
        <source>Reopen the books to change this.</source>
        <translation>请重新打开账簿以更改此项。</translation>
    </message>
    <message>
        <source>Reporting currency · %@</source>
        <translation>报告货币 · %@</translation>
    </message>
    <message>
        <source>Set the day your opening balances are dated. Reports show “—” for anything earlier.</source>
        <translation>设置期初余额的日期。报表对更早的内容显示“—”。</translation>
    </message>
    <message>
        <source>Set when the books were created. Rates read as the weaker currency per 1 of the stronger.</source>
        <translation>在创建账簿时设定。汇率表示为每 1 单位较强货币折合的较弱货币。</translation>
    </message>
    <message>
        <source>Start again each year</source>
        <translation>每年重新开始</translation>
    </message>
    <message>
        <source>Starts on %@. Until then numbers continue as they are.</source>
        <translation>从 %@ 开始。在此之前编号照常延续。</translation>
    </message>
    <message>
        <source>Stored on this computer only</source>
        <translation>仅存储在这台电脑上</translation>
    </message>
    <message>
        <source>The next number can only move forward. AI apps use the same series, so an invoice drafted by an agent gets the next number like any other.</source>
        <translation>下一个编号只能向前。AI 应用使用相同的系列，因此智能体起草的发票与其他发票一样获得下一个编号。</translation>
    </message>
    <message>
        <source>Type it the other way round</source>
        <translation>反向输入</translation>
    </message>
    <message>
        <source>When your year starts, and how far the books are locked.</source>
        <translation>你的年度何时开始，以及账簿锁定到何时。</translation>
    </message>
    <message>
        <source>Your books start the next day, %@. Reports show “—” for anything earlier.</source>
        <translation>你的账簿从次日 %@ 开始。报表对更早的内容显示“—”。</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>关于 Kelvo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Backup &amp; sharing</source>
        <translation>备份与共享</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>企业</translation>
    </message>
    <message>
        <source>Data &amp; AI</source>
        <translation>数据与 AI</translation>
    </message>
    <message>
        <source>Language &amp; region</source>
        <translation>语言与地区</translation>
    </message>
    <message>
        <source>Privacy &amp; security</source>
        <translation>隐私与安全</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>Next number</source>
        <translation>下一个编号</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message numerus="yes">
        <source>%ld minutes</source>
        <translation>
            <numerusform>%ld 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>AI apps</source>
        <translation>AI 应用</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Anyone with this computer could read your books from its disk. Keep your home folder on an encrypted disk.</source>
        <translation>任何拿到这台电脑的人都能从磁盘读取你的账簿。请将主文件夹放在加密磁盘上。</translation>
    </message>
    <message>
        <source>Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.</source>
        <translation>打开 Kelvo 时要求输入登录密码。无需记住新密码，也不会丢失。</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>阻止</translation>
    </message>
    <message>
        <source>Coming back always asks first.</source>
        <translation>返回时总是先询问。</translation>
    </message>
    <message>
        <source>Disk encryption</source>
        <translation>磁盘加密</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Forget: it asks again next time</source>
        <translation>忘记：下次会再次询问</translation>
    </message>
    <message>
        <source>Kelvo can’t check passwords on this computer, so it can’t be locked.</source>
        <translation>Kelvo 无法在这台电脑上验证密码，因此无法锁定。</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Lock Kelvo with your login password</source>
        <translation>用登录密码锁定 Kelvo</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>锁定时间</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>电脑睡眠或屏幕锁定时锁定</translation>
    </message>
    <message>
        <source>Never while open</source>
        <translation>打开时从不</translation>
    </message>
    <message>
        <source>New AI apps ask before they connect</source>
        <translation>新的 AI 应用在连接前先询问</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>未允许</translation>
    </message>
    <message>
        <source>PDFs can be locked with a password from the Export sheet, or by your agent. Send the password separately.</source>
        <translation>可以在导出面板中或由你的智能体为 PDF 设置密码。请单独发送密码。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>The first time an app connects, Kelvo asks you to allow it, and remembers which program it was. Another program using the same name asks again.</source>
        <translation>应用首次连接时，Kelvo 会请求你允许，并记住是哪个程序。使用相同名称的其他程序会再次询问。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>这台电脑</translation>
    </message>
    <message>
        <source>When Kelvo hasn’t been used for this long</source>
        <translation>Kelvo 闲置这么久之后</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. These keep them private when someone else is at your desk, when your computer is lost, and when an AI app asks to connect.</source>
        <translation>你的账簿是这台电脑上的一个文件。这些设置在他人坐在你桌前、电脑丢失以及 AI 应用请求连接时保护账簿的隐私。</translation>
    </message>
    <message>
        <source>Your books, backups and exports are encrypted on disk whenever this computer is off or locked.</source>
        <translation>这台电脑关机或锁定时，你的账簿、备份和导出文件在磁盘上都是加密的。</translation>
    </message>
    <message>
        <source>A setup to review or changes to approve, when Kelvo isn’t in front</source>
        <translation>Kelvo 不在前台时，有待审阅的设置或待批准的更改</translation>
    </message>
    <message>
        <source>Agent changes to review</source>
        <translation>待审阅的智能体更改</translation>
    </message>
    <message>
        <source>Agent waiting for you</source>
        <translation>智能体在等你</translation>
    </message>
    <message>
        <source>Bills to pay</source>
        <translation>待付供应商账单</translation>
    </message>
    <message>
        <source>Changes an agent made while Kelvo isn’t in front</source>
        <translation>Kelvo 不在前台时智能体所做的更改</translation>
    </message>
    <message>
        <source>Close last month</source>
        <translation>结上个月的账</translation>
    </message>
    <message>
        <source>Day after · overdue</source>
        <translation>次日 · 逾期</translation>
    </message>
    <message>
        <source>Days before a bill’s due date, so it’s paid on time</source>
        <translation>供应商账单到期前几天提醒，以便按时付款</translation>
    </message>
    <message>
        <source>Days before a bond or deposit matures or a coupon is paid, and when a price is a month old</source>
        <translation>债券或存款到期、付息前几天，以及价格已满一个月时</translation>
    </message>
    <message>
        <source>Days before a quote’s valid-until date, while the customer can still say yes</source>
        <translation>报价单有效期截止前几天，客户仍可接受时</translation>
    </message>
    <message>
        <source>Days before filing and paying dates from your tax codes, with what’s owed so far</source>
        <translation>税码申报和缴款日期前几天，附上目前应缴金额</translation>
    </message>
    <message>
        <source>Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid</source>
        <translation>到期前几天提醒客户，若仍未付款则在次日再提醒</translation>
    </message>
    <message>
        <source>Every reminder arrives at this time on its day</source>
        <translation>每个提醒在当天的这个时间送达</translation>
    </message>
    <message>
        <source>If last month isn’t closed yet: reconcile the banks and lock it</source>
        <translation>如果上个月还未结账：对账银行并锁定</translation>
    </message>
    <message>
        <source>Invoices customers owe</source>
        <translation>客户欠款发票</translation>
    </message>
    <message>
        <source>Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. One place for every reminder; notifications stay on this computer.</source>
        <translation>即使不在前台，Kelvo 也会在款项到期前和智能体等待时提醒你。所有提醒集中一处；通知只留在这台电脑上。</translation>
    </message>
    <message>
        <source>Money due</source>
        <translation>到期款项</translation>
    </message>
    <message>
        <source>On the %@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>当天</translation>
    </message>
    <message>
        <source>Quotes about to expire</source>
        <translation>即将过期的报价单</translation>
    </message>
    <message>
        <source>Ready to make or confirm</source>
        <translation>待创建或确认</translation>
    </message>
    <message>
        <source>Remind me at</source>
        <translation>提醒时间</translation>
    </message>
    <message>
        <source>Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: the day before or on the day</source>
        <translation>待创建的定期发票和供应商账单、草稿状态的分录以及设置了提醒的项目：前一天或当天</translation>
    </message>
    <message>
        <source>Tax deadlines</source>
        <translation>税务截止日</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Your desktop decides whether Kelvo may show notifications. Change that any time in its notification settings.</source>
        <translation>由桌面环境决定 Kelvo 能否显示通知。可随时在其通知设置中更改。</translation>
    </message>
    <message>
        <source>AI replies</source>
        <translation>AI 回复</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>应用语言</translation>
    </message>
    <message>
        <source>App language · %@</source>
        <translation>应用语言 · %@</translation>
    </message>
    <message>
        <source>Calendar and weekly totals</source>
        <translation>日历和每周合计</translation>
    </message>
    <message>
        <source>Chat, report analysis and agent notes are written in</source>
        <translation>聊天、报表分析和智能体备注所用语言</translation>
    </message>
    <message>
        <source>Currently %@</source>
        <translation>当前为 %@</translation>
    </message>
    <message>
        <source>Formats &amp; documents</source>
        <translation>格式与单据</translation>
    </message>
    <message>
        <source>How amounts are written</source>
        <translation>金额的书写方式</translation>
    </message>
    <message>
        <source>Invoice &amp; document language</source>
        <translation>发票与单据语言</translation>
    </message>
    <message>
        <source>Language only changes the app for you. Your books, amounts and reports stay the same.</source>
        <translation>语言只改变你看到的应用。你的账簿、金额和报表保持不变。</translation>
    </message>
    <message>
        <source>New invoices use the contact’s language, else this</source>
        <translation>新发票使用联系人的语言，否则使用此语言</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Same as app</source>
        <translation>与应用相同</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>每周开始于</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>强调色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>石墨色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>How Kelvo looks on this computer. Your books and exports aren’t affected.</source>
        <translation>Kelvo 在这台电脑上的外观。不影响你的账簿和导出文件。</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>青柠色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>The main button, what’s selected, switches and focus.</source>
        <translation>主按钮、所选内容、开关和焦点。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>AI agents run on your computer and see your books only through the access you allow in Settings → AI agents.</source>
        <translation>AI 智能体在你的电脑上运行，只能通过你在“设置 → AI 智能体”中允许的权限查看账簿。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>自动检查更新</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>联系支持</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download it from the page that opens and install it as you installed Kelvo. Your books aren’t touched.</source>
        <translation>从打开的页面下载，并按安装 Kelvo 的方式安装。你的账簿不受影响。</translation>
    </message>
    <message>
        <source>Once a day. Kelvo only reads the version number; nothing about your books is sent.</source>
        <translation>每天一次。Kelvo 只读取版本号，不会发送任何账簿信息。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Released %@</source>
        <translation>发布于 %@</translation>
    </message>
    <message>
        <source>Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications and appearance in one place</source>
        <translation>设置将企业、货币、会计年度、编号、语言、隐私、通知和外观集中在一处</translation>
    </message>
    <message>
        <source>Tax figures are worked out from what you record. They aren’t tax advice.</source>
        <translation>税额根据你的记录计算，并非税务建议。</translation>
    </message>
    <message>
        <source>The app lock and its idle time are set under Privacy &amp; security</source>
        <translation>应用锁及其闲置时间在“隐私与安全”中设置</translation>
    </message>
    <message>
        <source>This build doesn’t check for updates</source>
        <translation>此版本不检查更新</translation>
    </message>
    <message>
        <source>Version %@ (%@)</source>
        <translation>版本 %@（%@）</translation>
    </message>
    <message>
        <source>Version, updates and what’s new.</source>
        <translation>版本、更新和新功能。</translation>
    </message>
    <message>
        <source>What’s new in %@</source>
        <translation>%@ 的新功能</translation>
    </message>
    <message>
        <source>You have %@</source>
        <translation>你使用的是 %@</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about them anywhere.</source>
        <translation>你的账簿是这台电脑上的一个文件。Kelvo 没有账户和服务器，也不会把任何账簿信息发送到任何地方。</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Agent replies are written in</source>
        <translation>智能体回复所用语言</translation>
    </message>
    <message>
        <source>Always, whatever you choose: agents can’t change closed periods, they void or reverse posted entries instead of deleting them, and they never move money. Kelvo isn’t connected to any bank.</source>
        <translation>无论如何选择：智能体都不能更改已结账的期间，会作废或冲销已过账分录而不是删除，且从不转移资金。Kelvo 未连接任何银行。</translation>
    </message>
    <message>
        <source>Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only apps can look but not change anything.</source>
        <translation>适用于所有拥有完全访问权限的应用，以及 Kelvo 内的聊天（无论使用哪个模型）。只读应用只能查看，不能更改。</translation>
    </message>
    <message>
        <source>Apps &amp; permissions</source>
        <translation>应用与权限</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>先询问</translation>
    </message>
    <message>
        <source>Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked with an AI badge and can be undone in Activity.</source>
        <translation>在 Kelvo 中与账簿对话，或连接你自己的 AI 应用。AI 所做的每项更改都带有 AI 标记，可在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Connected apps</source>
        <translation>已连接的应用</translation>
    </message>
    <message>
        <source>Connected · last used %@</source>
        <translation>已连接 · 最近使用 %@</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>完全访问</translation>
    </message>
    <message>
        <source>No app has connected yet. Connect one with the set-up of its MCP servers, then ask it something about your books.</source>
        <translation>尚无应用连接。请在应用的 MCP 服务器设置中连接，然后问它关于账簿的问题。</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Set in Language &amp; region</source>
        <translation>在“语言与地区”中设置</translation>
    </message>
    <message>
        <source>What agents see, and how they answer.</source>
        <translation>智能体能看到什么，以及如何回答。</translation>
    </message>
    <message>
        <source>What full access allows</source>
        <translation>完全访问允许的操作</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>自动备份</translation>
    </message>
    <message>
        <source>Backed up just now</source>
        <translation>刚刚已备份</translation>
    </message>
    <message>
        <source>Branded PDF: cover, commentary and the main reports</source>
        <translation>带品牌的 PDF：封面、说明和主要报表</translation>
    </message>
    <message>
        <source>CSV of every line, for spreadsheets or another accounting app</source>
        <translation>每一行的 CSV，用于电子表格或其他会计应用</translation>
    </message>
    <message>
        <source>Couldn’t restore</source>
        <translation>无法恢复</translation>
    </message>
    <message>
        <source>Everything: accounts, entries, settings and history. Importing merges by ID, so nothing is duplicated.</source>
        <translation>全部内容：账户、分录、设置和历史。导入按 ID 合并，不会重复。</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>导出数据</translation>
    </message>
    <message>
        <source>Import &amp; merge…</source>
        <translation>导入并合并…</translation>
    </message>
    <message>
        <source>Month-end pack</source>
        <translation>月末报告包</translation>
    </message>
    <message>
        <source>One a day, in “%@”. The newest 30 are kept.</source>
        <translation>每天一份，位于“%@”。保留最新 30 份。</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>恢复此备份？</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>恢复…</translation>
    </message>
    <message>
        <source>Restoring replaces your books with the backup, as one change you can undo in Activity. Today’s books are backed up first.</source>
        <translation>恢复会用备份替换你的账簿，作为一次可在“活动”中撤销的更改。会先备份今天的账簿。</translation>
    </message>
    <message>
        <source>These books aren’t saved to disk.</source>
        <translation>这些账簿未保存到磁盘。</translation>
    </message>
    <message>
        <source>Workspace file · .%@</source>
        <translation>工作区文件 · .%@</translation>
    </message>
    <message>
        <source>Your books live only on this computer. To share with your accountant or a partner, export a file. They import it into their own copy of the app.</source>
        <translation>你的账簿只存放在这台电脑上。如需与会计或合伙人共享，请导出文件，对方将其导入自己的应用。</translation>
    </message>
    <message>
        <source>Your books will be replaced with this backup. You can undo it in Activity.</source>
        <translation>你的账簿将被此备份替换。可在“活动”中撤销。</translation>
    </message>
    <message>
        <source>%@ Setup files</source>
        <translation>%@ 设置文件</translation>
    </message>
    <message>
        <source>%@ asked you something</source>
        <translation>%@ 向你提了一个问题</translation>
    </message>
    <message>
        <source>%@ connected · setup changes wait for your approval</source>
        <translation>%@ 已连接 · 设置更改需经你批准</translation>
    </message>
    <message>
        <source>%@ is set up. %@ did most of it; you approved it.</source>
        <translation>%@ 已设置完成。大部分由 %@ 完成，经你批准。</translation>
    </message>
    <message>
        <source>%@ is set up. Everything from here is ordinary bookkeeping.</source>
        <translation>%@ 已设置完成。接下来就是日常记账。</translation>
    </message>
    <message>
        <source>%@ is working on your books</source>
        <translation>%@ 正在处理你的账簿</translation>
    </message>
    <message>
        <source>%@ may be waiting for your answer</source>
        <translation>%@ 可能在等你回复</translation>
    </message>
    <message>
        <source>%@, books start %@</source>
        <translation>%@，账簿起始于 %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts · optional review: rename, add or archive any to match your business.</source>
        <translation>
            <numerusform>%ld 个科目 · 可选检查：按你的业务重命名、添加或归档。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 · It reads</source>
        <translation>1 · 读取</translation>
    </message>
    <message>
        <source>2 · It asks</source>
        <translation>2 · 提问</translation>
    </message>
    <message>
        <source>3 · You approve</source>
        <translation>3 · 你批准</translation>
    </message>
    <message>
        <source>A new business: nothing to bring over. The first entry is the first day.</source>
        <translation>新业务：没有需要转入的内容。第一笔分录就是第一天。</translation>
    </message>
    <message>
        <source>Add business details</source>
        <translation>添加企业信息</translation>
    </message>
    <message>
        <source>Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often.</source>
        <translation>添加我的定期项目：房租、工资、订阅和预付费用。问我哪些会重复以及频率。</translation>
    </message>
    <message>
        <source>Add recurring item</source>
        <translation>添加定期项目</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>快完成了</translation>
    </message>
    <message>
        <source>Answer in the chat and it carries on.</source>
        <translation>在聊天中回答，它就会继续。</translation>
    </message>
    <message>
        <source>Ask %@</source>
        <translation>询问 %@</translation>
    </message>
    <message>
        <source>Ask %@ to finish it</source>
        <translation>让 %@ 完成</translation>
    </message>
    <message>
        <source>Ask me about anything you can’t tell from them, then send everything in one propose_setup: accounts, opening balances, contacts, tax codes and business details.</source>
        <translation>无法从中判断的内容请问我，然后用一次 propose_setup 发送全部内容：科目、期初余额、联系人、税码和企业信息。</translation>
    </message>
    <message>
        <source>Ask me for my last balance sheet, bank statements or old chart of accounts.</source>
        <translation>向我索要最近的资产负债表、银行对账单或旧的科目表。</translation>
    </message>
    <message>
        <source>Balances, accounts, contacts and tax from your files.</source>
        <translation>从你的文件中读取余额、科目、联系人和税务。</translation>
    </message>
    <message>
        <source>Bank and card accounts</source>
        <translation>银行和卡账户</translation>
    </message>
    <message>
        <source>By %@ [month]</source>
        <translation>到 %@</translation>
    </message>
    <message>
        <source>By %@</source>
        <translation>由 %@ 完成</translation>
    </message>
    <message>
        <source>CSV, Excel or PDF from your bank</source>
        <translation>来自银行的 CSV、Excel 或 PDF</translation>
    </message>
    <message>
        <source>Call get_setup first.</source>
        <translation>先调用 get_setup。</translation>
    </message>
    <message>
        <source>Cash, revenue or runway</source>
        <translation>现金、收入或可持续月数</translation>
    </message>
    <message>
        <source>Check what’s left</source>
        <translation>检查剩余事项</translation>
    </message>
    <message>
        <source>Checked against the books before it reached you</source>
        <translation>送达前已与账簿核对</translation>
    </message>
    <message>
        <source>Choose files…</source>
        <translation>选择文件…</translation>
    </message>
    <message>
        <source>Choose the files your agent should read: balance sheet, statements, chart of accounts</source>
        <translation>选择智能体应读取的文件：资产负债表、对账单、科目表</translation>
    </message>
    <message>
        <source>Command and arguments (stdio):</source>
        <translation>命令和参数（stdio）：</translation>
    </message>
    <message>
        <source>Connect your agent</source>
        <translation>连接你的智能体</translation>
    </message>
    <message>
        <source>Connect your agent once, hand it your old balance sheet, bank statements or chart of accounts, and it does the rest. It asks you when something needs your say, and you approve what it changes.</source>
        <translation>连接一次智能体，把旧的资产负债表、银行对账单或科目表交给它，其余的它来完成。需要你决定时它会询问，更改由你批准。</translation>
    </message>
    <message>
        <source>Copied: paste it in %@</source>
        <translation>已复制：粘贴到 %@</translation>
    </message>
    <message>
        <source>Copy for %@</source>
        <translation>复制给 %@</translation>
    </message>
    <message>
        <source>Couldn’t add the files</source>
        <translation>无法添加文件</translation>
    </message>
    <message>
        <source>Drop files here, or choose them</source>
        <translation>将文件拖到这里，或选择文件</translation>
    </message>
    <message>
        <source>Drop last year’s balance sheet, bank statements, an old chart of accounts or a client list. Your agent reads them, asks you about anything it can’t tell, and sends the whole setup for you to approve.</source>
        <translation>拖入去年的资产负债表、银行对账单、旧科目表或客户名单。智能体会读取它们，询问无法判断的内容，然后把完整设置发给你批准。</translation>
    </message>
    <message>
        <source>Enter opening balances</source>
        <translation>录入期初余额</translation>
    </message>
    <message>
        <source>Every transaction since the business began is in the books.</source>
        <translation>自业务开始以来的每笔交易都在账簿中。</translation>
    </message>
    <message numerus="yes">
        <source>Every transaction since the business began is in the books: %ld entries from %@.</source>
        <translation>
            <numerusform>自业务开始以来的每笔交易都在账簿中：%ld 笔分录，始于 %@。</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel, PDF, CSV or images · copied to “%@” next to your books</source>
        <translation>Excel、PDF、CSV 或图片 · 复制到账簿旁的“%@”</translation>
    </message>
    <message>
        <source>Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know.</source>
        <translation>填写我的企业信息：法定名称、地址和税号。不知道的请问我。</translation>
    </message>
    <message>
        <source>Full history brought in</source>
        <translation>已导入完整历史</translation>
    </message>
    <message>
        <source>Go straight to the checklist</source>
        <translation>直接进入清单</translation>
    </message>
    <message>
        <source>Go to Overview</source>
        <translation>前往概览</translation>
    </message>
    <message>
        <source>Hand it your files</source>
        <translation>交给它你的文件</translation>
    </message>
    <message>
        <source>Hand your agent what you have</source>
        <translation>把你手头的资料交给智能体</translation>
    </message>
    <message>
        <source>Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my last balance sheet, then send them in propose_setup.</source>
        <translation>帮我录入截至 %@ 的期初余额。逐一问我每个银行、卡和贷款的余额，或读取我最近的资产负债表，然后用 propose_setup 发送。</translation>
    </message>
    <message>
        <source>How your books begin: pick the one that’s true for you.</source>
        <translation>账簿如何开始：选择符合你的情况。</translation>
    </message>
    <message>
        <source>It works in the chat on the right. Answer its questions there; this page shows what’s done. Nothing changes until you approve.</source>
        <translation>它在右侧的聊天中工作。在那里回答它的问题；本页显示已完成的内容。在你批准之前不会有任何更改。</translation>
    </message>
    <message>
        <source>Items: %ld</source>
        <translation>项目：%ld</translation>
    </message>
    <message>
        <source>Its progress shows here as it works.</source>
        <translation>它工作时进度会显示在这里。</translation>
    </message>
    <message>
        <source>Last heard from %@ %@</source>
        <translation>最后一次收到 %@ 的消息：%@</translation>
    </message>
    <message>
        <source>Left out: %@ (moved or deleted).</source>
        <translation>已略过：%@（已移动或删除）。</translation>
    </message>
    <message>
        <source>Let your AI agent set up your books</source>
        <translation>让 AI 智能体为你设置账簿</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>定位…</translation>
    </message>
    <message>
        <source>Logo, legal name, address and tax ID. Shown on every invoice and report.</source>
        <translation>标志、法定名称、地址和税号。显示在每张发票和报表上。</translation>
    </message>
    <message>
        <source>Look it over, then apply it, or discard it and ask for another.</source>
        <translation>检查后应用，或放弃并请求另一个。</translation>
    </message>
    <message>
        <source>Look it over, then apply it. If it isn’t right, discard it and ask your agent for another.</source>
        <translation>检查后应用。如果不对，放弃它并让智能体再提一个。</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>标记为已检查</translation>
    </message>
    <message>
        <source>Moved or deleted</source>
        <translation>已移动或删除</translation>
    </message>
    <message>
        <source>No agent installed, or rather do it yourself?</source>
        <translation>没有安装智能体，或者想自己来？</translation>
    </message>
    <message>
        <source>No tax to collect</source>
        <translation>无需代收税款</translation>
    </message>
    <message>
        <source>Not heard from yet</source>
        <translation>尚未收到消息</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>不需要</translation>
    </message>
    <message>
        <source>Not needed · %@</source>
        <translation>不需要 · %@</translation>
    </message>
    <message>
        <source>Not ready yet?</source>
        <translation>还没准备好？</translation>
    </message>
    <message>
        <source>Nothing new for a minute. Check its window; it may have asked you something.</source>
        <translation>一分钟没有新进展。查看它的窗口，它可能问了你问题。</translation>
    </message>
    <message>
        <source>One setup to review before anything changes.</source>
        <translation>在任何更改之前审阅一次完整设置。</translation>
    </message>
    <message>
        <source>Only what it can’t tell, in its own chat.</source>
        <translation>只问它无法判断的内容，在它自己的聊天中。</translation>
    </message>
    <message>
        <source>Open chart of accounts</source>
        <translation>打开科目表</translation>
    </message>
    <message>
        <source>Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks itself.</source>
        <translation>打开它并打个招呼。连接后 Kelvo 会请你允许，这一步会自动勾选。</translation>
    </message>
    <message>
        <source>Opening balances on %@</source>
        <translation>截至 %@ 的期初余额</translation>
    </message>
    <message>
        <source>Opening balances on a date</source>
        <translation>某日的期初余额</translation>
    </message>
    <message>
        <source>Or ask your agent to</source>
        <translation>或者让智能体来做</translation>
    </message>
    <message>
        <source>Paste this in a terminal once:</source>
        <translation>在终端中粘贴一次：</translation>
    </message>
    <message>
        <source>Post short progress lines and mark steps that don’t apply with update_setup.</source>
        <translation>用 update_setup 发布简短的进度并标记不适用的步骤。</translation>
    </message>
    <message>
        <source>Put back on the list</source>
        <translation>放回清单</translation>
    </message>
    <message>
        <source>Read %@ in %@.</source>
        <translation>读取 %@（位于 %@）。</translation>
    </message>
    <message numerus="yes">
        <source>Read the %ld files in %@: %@.</source>
        <translation>
            <numerusform>读取 %ld 个文件（位于 %@）：%@。</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring items</source>
        <translation>定期项目</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>从清单中移除</translation>
    </message>
    <message>
        <source>Rent, payroll, subscriptions and retainers. They fill your calendar and forecast, and become drafts when due.</source>
        <translation>房租、工资、订阅和预付费用。它们会填入日历和预测，到期时生成草稿。</translation>
    </message>
    <message>
        <source>Reply →</source>
        <translation>回复 →</translation>
    </message>
    <message>
        <source>Review and apply…</source>
        <translation>检查并应用…</translation>
    </message>
    <message>
        <source>Sales tax, VAT or withholding rates you use. Your agent can suggest them for your country.</source>
        <translation>你使用的销售税、增值税或预扣税率。智能体可以按你所在国家建议。</translation>
    </message>
    <message>
        <source>Send in the built-in chat</source>
        <translation>在内置聊天中发送</translation>
    </message>
    <message>
        <source>Send your first invoice</source>
        <translation>发送第一张发票</translation>
    </message>
    <message>
        <source>Set up by hand</source>
        <translation>手动设置</translation>
    </message>
    <message>
        <source>Set up my Kelvo books “%@” (%@).</source>
        <translation>设置我的 Kelvo 账簿“%@”（%@）。</translation>
    </message>
    <message>
        <source>Set your first goal</source>
        <translation>设定第一个目标</translation>
    </message>
    <message>
        <source>Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:</source>
        <translation>设置 → 开发者 → 编辑配置，将此添加到“mcpServers”，然后重启 Claude：</translation>
    </message>
    <message>
        <source>Skip for now · this stays on Overview until it’s done</source>
        <translation>暂时跳过 · 完成前会一直显示在概览中</translation>
    </message>
    <message>
        <source>Start in the chat</source>
        <translation>在聊天中开始</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Start over?</source>
        <translation>重新开始？</translation>
    </message>
    <message>
        <source>Starting from zero</source>
        <translation>从零开始</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>起点</translation>
    </message>
    <message>
        <source>Stuck on one?</source>
        <translation>卡在某一项？</translation>
    </message>
    <message>
        <source>Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m in first, then list each code with its rate for me to confirm.</source>
        <translation>建议像我这样的企业需要的销售税、增值税和预扣税代码。先问我在哪个国家，然后列出每个代码及税率供我确认。</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>The built-in chat is ready · setup changes wait for your approval</source>
        <translation>内置聊天已就绪 · 设置更改需经你批准</translation>
    </message>
    <message>
        <source>The setup run stops and its progress here is cleared. Your files stay, and you go back to handing them over.</source>
        <translation>设置运行会停止，此处的进度会被清除。你的文件保留，你将回到交付文件的步骤。</translation>
    </message>
    <message>
        <source>These are right</source>
        <translation>这些没问题</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in, whoever does them; mark anything that doesn’t apply to you as not needed.</source>
        <translation>账簿填好后这些会自动勾选，无论由谁完成；不适用于你的请标记为不需要。</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in; mark anything that doesn’t apply to you as not needed.</source>
        <translation>账簿填好后这些会自动勾选；不适用于你的请标记为不需要。</translation>
    </message>
    <message>
        <source>This is right</source>
        <translation>没错</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>待办</translation>
    </message>
    <message>
        <source>Use another agent</source>
        <translation>使用其他智能体</translation>
    </message>
    <message>
        <source>Use the built-in chat</source>
        <translation>使用内置聊天</translation>
    </message>
    <message>
        <source>Waiting for %@ to start</source>
        <translation>等待 %@ 开始</translation>
    </message>
    <message>
        <source>Waiting for %@…</source>
        <translation>正在等待 %@…</translation>
    </message>
    <message>
        <source>Welcome to %@’s books</source>
        <translation>欢迎来到 %@ 的账簿</translation>
    </message>
    <message>
        <source>What each account held the day before the books start. For books moving over from another system or a spreadsheet.</source>
        <translation>账簿开始前一天各科目的余额。适用于从其他系统或电子表格迁移的账簿。</translation>
    </message>
    <message>
        <source>What the chat will ask your agent</source>
        <translation>聊天将向智能体提出的请求</translation>
    </message>
    <message>
        <source>What to tell %@</source>
        <translation>要告诉 %@ 的内容</translation>
    </message>
    <message>
        <source>What your books still need</source>
        <translation>你的账簿还需要什么</translation>
    </message>
    <message>
        <source>When it needs something only you know, it asks in its own window: answer there and it carries on. Nothing changes here until you approve.</source>
        <translation>当它需要只有你知道的信息时，会在它自己的窗口中询问：在那里回答后它会继续。在你批准之前这里不会有任何更改。</translation>
    </message>
    <message>
        <source>Where is %@ now?</source>
        <translation>%@ 现在在哪里？</translation>
    </message>
    <message>
        <source>Which AI app do you use?</source>
        <translation>你使用哪个 AI 应用？</translation>
    </message>
    <message>
        <source>With your %@ sign-in</source>
        <translation>使用你的 %@ 登录</translation>
    </message>
    <message>
        <source>You can leave this screen: the bell tells you when the setup is ready to review.</source>
        <translation>你可以离开此页面：设置可供审阅时铃铛会提醒你。</translation>
    </message>
    <message>
        <source>Your bank, cash and card accounts. Rename the starter ones or add more; one account can hold several currencies.</source>
        <translation>你的银行、现金和卡账户。可重命名初始账户或添加更多；一个账户可以包含多种货币。</translation>
    </message>
    <message>
        <source>Your books are ready</source>
        <translation>你的账簿已就绪</translation>
    </message>
    <message>
        <source>Your setup is ready to review</source>
        <translation>你的设置已可审阅</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>刚刚</translation>
    </message>
    <message>
        <source>your agent</source>
        <translation>你的智能体</translation>
    </message>
    <message>
        <source>Other MCP app</source>
        <translation>其他 MCP 应用</translation>
    </message>
    <message>
        <source>AI agents read these pages too</source>
        <translation>AI 智能体也会阅读这些页面</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>所有主题</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>发邮件给支持团队</translation>
    </message>
    <message>
        <source>Questions, or something not working? Write to %@ and we’ll answer within a day.</source>
        <translation>有疑问，或者有功能不正常？请写信到 %@，我们会在一天内回复。</translation>
    </message>
    <message>
        <source>Read the agents’ guide</source>
        <translation>阅读智能体指南</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>相关</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>搜索帮助</translation>
    </message>
    <message>
        <source>Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need.</source>
        <translation>Kelvo 各部分的简短指南。每个界面标题旁的“?”会打开你需要的那一篇。</translation>
    </message>
    <message>
        <source>Through the get_help tool, so they follow the same rules you do.</source>
        <translation>通过 get_help 工具阅读，因此它们遵循与你相同的规则。</translation>
    </message>
    <message>
        <source>%@ have no entries, so they’re left blank rather than drawn as %@.</source>
        <translation>%@ 没有分录，因此留空，而不是画成 %@。</translation>
    </message>
    <message>
        <source>%@ mo if revenue stopped</source>
        <translation>收入停止可撑 %@ 个月</translation>
    </message>
    <message>
        <source>%@ of %@ · Planner</source>
        <translation>%@ / %@ · 规划</translation>
    </message>
    <message>
        <source>%@ on cost</source>
        <translation>较成本 %@</translation>
    </message>
    <message>
        <source>%@ pts vs prior %ld mo</source>
        <translation>%@ 个百分点，较前 %ld 个月</translation>
    </message>
    <message>
        <source>%@ to %@</source>
        <translation>%@ 至 %@</translation>
    </message>
    <message>
        <source>%@ vs prior %ld mo</source>
        <translation>%@，较前 %ld 个月</translation>
    </message>
    <message>
        <source>%@ · booked revenue</source>
        <translation>%@ · 已记收入</translation>
    </message>
    <message>
        <source>%@, billed in %@</source>
        <translation>%@，于 %@ 开票</translation>
    </message>
    <message numerus="yes">
        <source>%ld mo</source>
        <translation>
            <numerusform>%ld 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months of books</source>
        <translation>
            <numerusform>%ld 个月的账簿</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items</source>
        <translation>
            <numerusform>%ld 个定期项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld smaller changes</source>
        <translation>
            <numerusform>%ld 项较小变化</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month of books</source>
        <translation>1 个月的账簿</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>12-month figures fill in as you book</source>
        <translation>12 个月的数字会随记账逐步填满</translation>
    </message>
    <message>
        <source>24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.</source>
        <translation>24 个月时按季度分组显示柱形，以保持清晰。点击季度可打开其月份；悬停可查看数字。</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>3 个月平均</translation>
    </message>
    <message numerus="yes">
        <source>Across %ld bank accounts</source>
        <translation>
            <numerusform>共 %ld 个银行账户</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a bank account</source>
        <translation>添加银行账户</translation>
    </message>
    <message>
        <source>Add a recurring item</source>
        <translation>添加定期项目</translation>
    </message>
    <message>
        <source>Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.</source>
        <translation>在“定期”中添加服务费或订阅后，此处会显示月度经常性收入以及它能覆盖多少成本。</translation>
    </message>
    <message>
        <source>All one-off</source>
        <translation>全部为一次性</translation>
    </message>
    <message>
        <source>All recurring</source>
        <translation>全部为定期</translation>
    </message>
    <message>
        <source>Analytics fills in as you book</source>
        <translation>分析会随记账逐步填满</translation>
    </message>
    <message>
        <source>Ask AI why net income moved</source>
        <translation>询问 AI 净利润变动的原因</translation>
    </message>
    <message>
        <source>At the 3-month average</source>
        <translation>按 3 个月平均</translation>
    </message>
    <message>
        <source>Back to %@</source>
        <translation>返回 %@</translation>
    </message>
    <message>
        <source>Book income and expenses</source>
        <translation>记录收入和支出</translation>
    </message>
    <message>
        <source>Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.</source>
        <translation>已记收入分为定期项目和其他部分。点击月份可打开；悬停可查看数字。</translation>
    </message>
    <message>
        <source>Books start %@</source>
        <translation>账簿始于 %@</translation>
    </message>
    <message>
        <source>Cash &amp; burn</source>
        <translation>现金与消耗</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>现金流入</translation>
    </message>
    <message>
        <source>Cash in − cash out</source>
        <translation>流入 − 流出</translation>
    </message>
    <message>
        <source>Cash in − cash out, %@</source>
        <translation>流入 − 流出，%@</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>现金流出</translation>
    </message>
    <message>
        <source>Cash · %@</source>
        <translation>现金 · %@</translation>
    </message>
    <message>
        <source>Cash ÷ %@ monthly spend</source>
        <translation>现金 ÷ 每月支出 %@</translation>
    </message>
    <message>
        <source>Cash, net cash flow, burn and runway</source>
        <translation>现金、净现金流、消耗与续航</translation>
    </message>
    <message>
        <source>Click to open %@</source>
        <translation>点击打开 %@</translation>
    </message>
    <message>
        <source>Clients · %@</source>
        <translation>客户 · %@</translation>
    </message>
    <message>
        <source>Comparisons start with your second month, %@. Until then this card shows %@ on its own.</source>
        <translation>比较从第二个月 %@ 开始。在此之前，此卡片只显示 %@。</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>成本</translation>
    </message>
    <message>
        <source>Dividends and interest · %@</source>
        <translation>股息和利息 · %@</translation>
    </message>
    <message>
        <source>Each line opens the transactions behind it.</source>
        <translation>每一行都会打开其背后的交易。</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>其他所有</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>解释</translation>
    </message>
    <message>
        <source>Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.</source>
        <translation>请解释 %@ 到 %@ 之间净利润变动的原因：哪些科目和联系人发生了变化，以及原因。</translation>
    </message>
    <message>
        <source>First month of books</source>
        <translation>账簿的第一个月</translation>
    </message>
    <message>
        <source>Higher than %@</source>
        <translation>高于 %@</translation>
    </message>
    <message>
        <source>If revenue stopped</source>
        <translation>如果收入停止</translation>
    </message>
    <message>
        <source>In 1 bank account</source>
        <translation>1 个银行账户</translation>
    </message>
    <message>
        <source>Kept out of every figure on this page: they measure the business itself.</source>
        <translation>不计入本页其他任何数字：其他数字衡量的是业务本身。</translation>
    </message>
    <message>
        <source>Less than %@</source>
        <translation>少于 %@</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>流失</translation>
    </message>
    <message>
        <source>Lower than %@</source>
        <translation>低于 %@</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>利润率</translation>
    </message>
    <message>
        <source>More than %@</source>
        <translation>多于 %@</translation>
    </message>
    <message>
        <source>Net cash flow by month</source>
        <translation>按月净现金流</translation>
    </message>
    <message>
        <source>Net cash flow · %@</source>
        <translation>净现金流 · %@</translation>
    </message>
    <message>
        <source>Net income · %@</source>
        <translation>净利润 · %@</translation>
    </message>
    <message>
        <source>New cost</source>
        <translation>新增成本</translation>
    </message>
    <message>
        <source>No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in</source>
        <translation>未记录营业成本，因此毛利率显示为 100%。在以下位置将科目标记为营业成本：</translation>
    </message>
    <message numerus="yes">
        <source>No full %ld months before to compare</source>
        <translation>
            <numerusform>之前没有完整的 %ld 个月可供比较</numerusform>
        </translation>
    </message>
    <message>
        <source>No operating costs in %@ or %@.</source>
        <translation>%@ 和 %@ 没有营业费用。</translation>
    </message>
    <message>
        <source>No recurring income yet</source>
        <translation>尚无定期收入</translation>
    </message>
    <message>
        <source>No retainers or subscriptions</source>
        <translation>没有服务费或订阅</translation>
    </message>
    <message>
        <source>No revenue in these months.</source>
        <translation>这些月份没有收入。</translation>
    </message>
    <message>
        <source>No revenue yet</source>
        <translation>尚无收入</translation>
    </message>
    <message>
        <source>No spending yet</source>
        <translation>尚无支出</translation>
    </message>
    <message>
        <source>None in %@</source>
        <translation>%@ 没有</translation>
    </message>
    <message>
        <source>None in the last %@</source>
        <translation>最近 %@ 内没有</translation>
    </message>
    <message>
        <source>Not burning</source>
        <translation>未在消耗</translation>
    </message>
    <message>
        <source>Nothing changed net income from %@.</source>
        <translation>与 %@ 相比，净利润没有变化。</translation>
    </message>
    <message>
        <source>Nothing is booked in %@ yet. Each part of this page starts from something you add:</source>
        <translation>%@ 中尚未记录任何内容。此页面的每个部分都从你添加的内容开始：</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>一次性</translation>
    </message>
    <message>
        <source>One-off %@</source>
        <translation>一次性 %@</translation>
    </message>
    <message>
        <source>One-off revenue</source>
        <translation>一次性收入</translation>
    </message>
    <message>
        <source>Only months with books are drawn. Click %@ to open it.</source>
        <translation>只绘制有账簿的月份。点击 %@ 可打开。</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>超出预算</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>利润</translation>
    </message>
    <message>
        <source>Profit by month</source>
        <translation>按月利润</translation>
    </message>
    <message>
        <source>Profit by quarter</source>
        <translation>按季度利润</translation>
    </message>
    <message>
        <source>Profit · %@</source>
        <translation>利润 · %@</translation>
    </message>
    <message>
        <source>Realized · %@</source>
        <translation>已实现 · %@</translation>
    </message>
    <message>
        <source>Recurring revenue</source>
        <translation>经常性收入</translation>
    </message>
    <message>
        <source>Recurring share of revenue · %@</source>
        <translation>收入中的定期占比 · %@</translation>
    </message>
    <message>
        <source>Recurring · MRR %@</source>
        <translation>定期 · 截至 %@ 的月度经常性收入</translation>
    </message>
    <message>
        <source>Recurring · none</source>
        <translation>定期 · 无</translation>
    </message>
    <message>
        <source>Revenue less every cost</source>
        <translation>收入减去所有成本</translation>
    </message>
    <message>
        <source>Revenue · %@</source>
        <translation>收入 · %@</translation>
    </message>
    <message>
        <source>Revenue, profit and costs by month</source>
        <translation>按月的收入、利润和成本</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>所选</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>占比</translation>
    </message>
    <message>
        <source>Splits revenue into recurring and one-off</source>
        <translation>将收入分为定期和一次性</translation>
    </message>
    <message>
        <source>The months every card covers</source>
        <translation>每张卡片涵盖的月份</translation>
    </message>
    <message>
        <source>Top sources · share of %@ revenue</source>
        <translation>主要来源 · 占收入的比例 · %@</translation>
    </message>
    <message>
        <source>Unrealized gain</source>
        <translation>未实现损益</translation>
    </message>
    <message>
        <source>Value · prices %@</source>
        <translation>价值 · %@ 价格</translation>
    </message>
    <message>
        <source>What moved</source>
        <translation>变动因素</translation>
    </message>
    <message>
        <source>by quarter</source>
        <translation>按季度</translation>
    </message>
    <message>
        <source>ended %@</source>
        <translation>于 %@ 结束</translation>
    </message>
    <message>
        <source>excludes cost of revenue</source>
        <translation>不含营业成本</translation>
    </message>
    <message>
        <source>from %@</source>
        <translation>自 %@ 起</translation>
    </message>
    <message>
        <source>from Analytics · Operating cost</source>
        <translation>来自 分析 · 营业费用</translation>
    </message>
    <message>
        <source>from Analytics · What moved</source>
        <translation>来自 分析 · 变动因素</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>%@ against %@.</source>
        <translation>%@，对比 %@。</translation>
    </message>
    <message>
        <source>%@ behind the line.</source>
        <translation>落后于基准线 %@。</translation>
    </message>
    <message>
        <source>%@ mo</source>
        <translation>%@ 个月</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>当前 %@</translation>
    </message>
    <message>
        <source>%@ of %@ · %@</source>
        <translation>%@ / %@ · %@</translation>
    </message>
    <message>
        <source>%@ over</source>
        <translation>超出 %@</translation>
    </message>
    <message>
        <source>%@ pts</source>
        <translation>%@ 个百分点</translation>
    </message>
    <message>
        <source>%@ short</source>
        <translation>差 %@</translation>
    </message>
    <message>
        <source>%@ there</source>
        <translation>已完成 %@</translation>
    </message>
    <message>
        <source>%@ · met</source>
        <translation>%@ · 已达成</translation>
    </message>
    <message>
        <source>%@/mo</source>
        <translation>%@/月</translation>
    </message>
    <message>
        <source>%@: all reached. Set the next one to keep the momentum.</source>
        <translation>%@：全部达成。设定下一个目标，保持势头。</translation>
    </message>
    <message>
        <source>%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.</source>
        <translation>%1$@ 的数值为 %2$@；要在 %4$@ 前达到 %3$@，每月需增长约 %5$@。</translation>
    </message>
    <message>
        <source>%ld behind</source>
        <translation>%ld 个落后</translation>
    </message>
    <message>
        <source>%ld breached</source>
        <translation>%ld 个已突破</translation>
    </message>
    <message>
        <source>%ld healthy</source>
        <translation>%ld 个健康</translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are overdue: %@ of %@ owed to you.</source>
        <translation>
            <numerusform>%1$ld 张发票已逾期：应收 %3$@ 中的 %2$@。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, %@</source>
        <translation>
            <numerusform>%ld 张发票，%@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld on pace</source>
        <translation>%ld 个按计划</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1 invoice, %@</source>
        <translation>1 张发票，%@</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>6-month average</source>
        <translation>6 个月平均</translation>
    </message>
    <message>
        <source>A line you don’t want to cross</source>
        <translation>不想越过的界线</translation>
    </message>
    <message>
        <source>A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.</source>
        <translation>目标是在某个日期前要达到的数字，例如 6 月前月度经常性收入达到 %@。护栏是不想越过的界线，例如现金足够覆盖 6 个月的成本。Kelvo 每天都会对照账簿检查两者。</translation>
    </message>
    <message>
        <source>Above by</source>
        <translation>高出</translation>
    </message>
    <message>
        <source>Above the minimum: %@ against %@. Kelvo checks it every day.</source>
        <translation>高于最低值：%@，对比 %@。Kelvo 每天检查。</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>已达成</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>进行中</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>实际</translation>
    </message>
    <message>
        <source>Actual vs required</source>
        <translation>实际与所需</translation>
    </message>
    <message>
        <source>Add a limit to save.</source>
        <translation>添加一个界限后即可保存。</translation>
    </message>
    <message>
        <source>Add an amount to save.</source>
        <translation>添加一个金额后即可保存。</translation>
    </message>
    <message>
        <source>Aging report</source>
        <translation>账龄分析</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>领先</translation>
    </message>
    <message>
        <source>Ahead by %@.</source>
        <translation>领先 %@。</translation>
    </message>
    <message>
        <source>Alerts on Overview</source>
        <translation>概览中的提醒</translation>
    </message>
    <message>
        <source>All %ld met</source>
        <translation>全部 %ld 个已达成</translation>
    </message>
    <message>
        <source>Archive instead</source>
        <translation>改为归档</translation>
    </message>
    <message>
        <source>Archived “%@”</source>
        <translation>已归档“%@”</translation>
    </message>
    <message>
        <source>Archived: not checked and no alerts until you restore it. Its history is kept.</source>
        <translation>已归档：恢复之前不检查也不提醒。历史记录会保留。</translation>
    </message>
    <message>
        <source>Ask AI why</source>
        <translation>问 AI 原因</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, after the deadline.</source>
        <translation>按每月 %1$@ 的速度，将在 %3$@ 达到 %2$@，晚于截止日期。</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, on time.</source>
        <translation>按每月 %1$@ 的速度，将在 %3$@ 达到 %2$@，按时完成。</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>至少</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>至多</translation>
    </message>
    <message>
        <source>At this pace it won’t reach %@ by %@; it needs about %@ a month.</source>
        <translation>按此速度无法在 %2$@ 前达到 %1$@；每月约需 %3$@。</translation>
    </message>
    <message>
        <source>Average days to pay</source>
        <translation>平均付款天数</translation>
    </message>
    <message>
        <source>Below by</source>
        <translation>低于</translation>
    </message>
    <message>
        <source>Below the minimum since %@.</source>
        <translation>自 %@ 起低于最低值。</translation>
    </message>
    <message>
        <source>Below the minimum.</source>
        <translation>低于最低值。</translation>
    </message>
    <message>
        <source>By</source>
        <translation>截止</translation>
    </message>
    <message>
        <source>Cash flow report</source>
        <translation>现金流量表</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>检查频率</translation>
    </message>
    <message>
        <source>Checked against your books · %@</source>
        <translation>已对照账簿检查 · %@</translation>
    </message>
    <message>
        <source>Collecting %@ alone brings it back under %@.</source>
        <translation>仅收回 %1$@ 即可回到 %2$@ 以下。</translation>
    </message>
    <message>
        <source>Couldn’t archive</source>
        <translation>无法归档</translation>
    </message>
    <message>
        <source>Create goal</source>
        <translation>创建目标</translation>
    </message>
    <message>
        <source>Delete goal…</source>
        <translation>删除目标…</translation>
    </message>
    <message>
        <source>Due %@ · a payment term is late</source>
        <translation>到期 %@ · 有一期付款已逾期</translation>
    </message>
    <message>
        <source>Edit goal</source>
        <translation>编辑目标</translation>
    </message>
    <message>
        <source>Equity (book value)</source>
        <translation>所有者权益（账面价值）</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Every target is met</source>
        <translation>所有目标均已达成</translation>
    </message>
    <message>
        <source>Everything owed to you</source>
        <translation>所有应收款</translation>
    </message>
    <message>
        <source>Expected today %@</source>
        <translation>今日预期 %@</translation>
    </message>
    <message>
        <source>Fill the bar from</source>
        <translation>进度条起点</translation>
    </message>
    <message>
        <source>From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.</source>
        <translation>从 %1$@ 起算，今天已完成 %2$@。从今天的值起算，进度条从空开始，只计算新的增长。</translation>
    </message>
    <message>
        <source>From today’s value the bar starts empty and counts only new growth.</source>
        <translation>从今天的值起算，进度条从空开始，只计算新的增长。</translation>
    </message>
    <message>
        <source>Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.</source>
        <translation>归档的目标会显示在这里。归档期间不做任何检查，你可以随时恢复。</translation>
    </message>
    <message>
        <source>Gross margin</source>
        <translation>毛利率</translation>
    </message>
    <message>
        <source>Guardrail</source>
        <translation>护栏</translation>
    </message>
    <message>
        <source>Guardrail · archived</source>
        <translation>护栏 · 已归档</translation>
    </message>
    <message>
        <source>Guardrail · you’re at %@</source>
        <translation>护栏 · 当前 %@</translation>
    </message>
    <message>
        <source>Guardrails</source>
        <translation>护栏</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>余量</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康度</translation>
    </message>
    <message>
        <source>Hidden from Active and Overview · no alerts · history kept</source>
        <translation>不在进行中和概览显示 · 无提醒 · 保留历史</translation>
    </message>
    <message>
        <source>Holdings at their latest prices</source>
        <translation>按最新价格计算的持仓</translation>
    </message>
    <message>
        <source>Investment income this year</source>
        <translation>今年投资收入</translation>
    </message>
    <message>
        <source>Investments value</source>
        <translation>投资价值</translation>
    </message>
    <message>
        <source>It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.</source>
        <translation>它将从目标和概览中移除。你可以在活动中撤销，或者改为归档以免碍事。</translation>
    </message>
    <message>
        <source>Kelvo checks it against your books every day.</source>
        <translation>Kelvo 每天对照你的账簿进行检查。</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Limit %@</source>
        <translation>上限 %@</translation>
    </message>
    <message>
        <source>Look at my goal “%@” (%@: %@ now, %@ %@). Why is it %@, and what in my books would move it most?</source>
        <translation>看看我的目标“%1$@”（%2$@：当前 %3$@，%4$@ %5$@）。为什么它是“%6$@”，我账簿中的哪些因素对它影响最大？</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>指标</translation>
    </message>
    <message>
        <source>Met on</source>
        <translation>达成日期</translation>
    </message>
    <message>
        <source>Met targets stay here until you archive them</source>
        <translation>已达成的目标会保留在这里，直到你将其归档</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Minimum %@</source>
        <translation>最低 %@</translation>
    </message>
    <message>
        <source>Monthly recurring revenue</source>
        <translation>月度经常性收入</translation>
    </message>
    <message>
        <source>Months of costs covered by cash</source>
        <translation>现金可覆盖的成本月数</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>变化</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>所需</translation>
    </message>
    <message>
        <source>Net cash flow (3-month average)</source>
        <translation>净现金流（3 个月平均）</translation>
    </message>
    <message>
        <source>Net cash flow, 3-month average</source>
        <translation>净现金流，3 个月平均</translation>
    </message>
    <message>
        <source>Net income this month</source>
        <translation>本月净利润</translation>
    </message>
    <message>
        <source>New goal</source>
        <translation>新建目标</translation>
    </message>
    <message>
        <source>New guardrail</source>
        <translation>新建护栏</translation>
    </message>
    <message>
        <source>New target</source>
        <translation>新建数值目标</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>下一个目标</translation>
    </message>
    <message>
        <source>Next: %@</source>
        <translation>下一个：%@</translation>
    </message>
    <message>
        <source>No trend yet</source>
        <translation>暂无趋势</translation>
    </message>
    <message>
        <source>Not by %@</source>
        <translation>%@ 前无法达成</translation>
    </message>
    <message>
        <source>Not checked while archived</source>
        <translation>归档期间不检查</translation>
    </message>
    <message>
        <source>Now %@</source>
        <translation>当前 %@</translation>
    </message>
    <message>
        <source>One invoice is overdue: %@ of %@ owed to you.</source>
        <translation>1 张发票已逾期：应收 %2$@ 中的 %1$@。</translation>
    </message>
    <message>
        <source>Operating costs</source>
        <translation>营业费用</translation>
    </message>
    <message>
        <source>Or start from your books</source>
        <translation>或从你的账簿开始</translation>
    </message>
    <message>
        <source>Over by</source>
        <translation>超出</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>超出界限</translation>
    </message>
    <message>
        <source>Over the limit since %@.</source>
        <translation>自 %@ 起超出界限。</translation>
    </message>
    <message>
        <source>Over the limit.</source>
        <translation>超出界限。</translation>
    </message>
    <message>
        <source>Overdue share of receivables</source>
        <translation>应收款逾期占比</translation>
    </message>
    <message>
        <source>Pick an account to save.</source>
        <translation>选择一个科目后即可保存。</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>预计</translation>
    </message>
    <message>
        <source>Reach a number by a date</source>
        <translation>在某日期前达到一个数字</translation>
    </message>
    <message>
        <source>Reached on %@. It has stayed there since.</source>
        <translation>于 %@ 达成。此后一直保持。</translation>
    </message>
    <message>
        <source>Reached, and it has held for two years or more.</source>
        <translation>已达成，并已保持两年或更久。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>所需</translation>
    </message>
    <message>
        <source>Restored “%@”</source>
        <translation>已恢复“%@”</translation>
    </message>
    <message>
        <source>Revenue this month</source>
        <translation>本月收入</translation>
    </message>
    <message>
        <source>Revenue transactions</source>
        <translation>收入交易</translation>
    </message>
    <message>
        <source>See achieved</source>
        <translation>查看已达成</translation>
    </message>
    <message numerus="yes">
        <source>Send %ld reminders</source>
        <translation>
            <numerusform>发送 %ld 条提醒</numerusform>
        </translation>
    </message>
    <message>
        <source>Send a reminder</source>
        <translation>发送提醒</translation>
    </message>
    <message>
        <source>Set the next target</source>
        <translation>设定下一个目标</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>应当</translation>
    </message>
    <message>
        <source>Should stay</source>
        <translation>应保持</translation>
    </message>
    <message>
        <source>Spending on one account…</source>
        <translation>单个科目的支出…</translation>
    </message>
    <message>
        <source>Spending this month</source>
        <translation>本月支出</translation>
    </message>
    <message>
        <source>Starts %@</source>
        <translation>开始于 %@</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Target %@</source>
        <translation>目标 %@</translation>
    </message>
    <message>
        <source>Target · archived</source>
        <translation>目标 · 已归档</translation>
    </message>
    <message>
        <source>Target · you’re at %@</source>
        <translation>目标 · 当前 %@</translation>
    </message>
    <message>
        <source>Targets you reach show up here, with the day they were met.</source>
        <translation>达成的目标会显示在这里，并注明达成日期。</translation>
    </message>
    <message>
        <source>Today’s %@</source>
        <translation>今天的 %@</translation>
    </message>
    <message>
        <source>Took</source>
        <translation>用时</translation>
    </message>
    <message>
        <source>Try a change in Planner</source>
        <translation>在规划器中尝试调整</translation>
    </message>
    <message>
        <source>Try changes in Planner</source>
        <translation>在规划器中尝试调整</translation>
    </message>
    <message>
        <source>Unrealized gain on investments</source>
        <translation>投资未实现损益</translation>
    </message>
    <message>
        <source>What moves it</source>
        <translation>影响因素</translation>
    </message>
    <message>
        <source>What moves it · %@</source>
        <translation>影响因素 · %@</translation>
    </message>
    <message>
        <source>What’s overdue</source>
        <translation>逾期项目</translation>
    </message>
    <message>
        <source>Where it is</source>
        <translation>所在位置</translation>
    </message>
    <message>
        <source>Within the limit: %@ against %@. Kelvo checks it every day.</source>
        <translation>在界限内：%@，对比 %@。Kelvo 每天检查。</translation>
    </message>
    <message>
        <source>Written for you · type to rename</source>
        <translation>自动生成 · 输入即可重命名</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>你的名称</translation>
    </message>
    <message>
        <source>a limit of %@</source>
        <translation>上限 %@</translation>
    </message>
    <message>
        <source>a minimum of %@</source>
        <translation>最低 %@</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>至少</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>至多</translation>
    </message>
    <message>
        <source>e.g. %@ MRR by June</source>
        <translation>例如：6 月前月度经常性收入达到 %@</translation>
    </message>
    <message>
        <source>expected %@</source>
        <translation>预期 %@</translation>
    </message>
    <message>
        <source>limit %@</source>
        <translation>上限 %@</translation>
    </message>
    <message>
        <source>met %@</source>
        <translation>%@ 达成</translation>
    </message>
    <message>
        <source>minimum %@</source>
        <translation>最低 %@</translation>
    </message>
    <message>
        <source>needs %@/mo</source>
        <translation>每月需 %@</translation>
    </message>
    <message>
        <source>of %@ by %@</source>
        <translation>目标 %1$@，截止 %2$@</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source> / mo</source>
        <translation> / 月</translation>
    </message>
    <message>
        <source>%@ copy</source>
        <translation>%@ 副本</translation>
    </message>
    <message>
        <source>%@ ends</source>
        <translation>%@ 结束</translation>
    </message>
    <message>
        <source>%@ if on</source>
        <translation>开启后 %@</translation>
    </message>
    <message>
        <source>%@ in 12 mo</source>
        <translation>12 个月 %@</translation>
    </message>
    <message>
        <source>%@ in 6 mo</source>
        <translation>6 个月 %@</translation>
    </message>
    <message>
        <source>%@ → ongoing</source>
        <translation>%@ → 持续</translation>
    </message>
    <message>
        <source>%@, month closed</source>
        <translation>%@，月份已结账</translation>
    </message>
    <message>
        <source>%@, today</source>
        <translation>%@，今天</translation>
    </message>
    <message numerus="yes">
        <source>%ld budgets · %@ a month</source>
        <translation>
            <numerusform>%ld 个预算 · 每月 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld empty lines hidden · Show</source>
        <translation>
            <numerusform>已隐藏 %ld 个空行 · 显示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months dip, by up to %@</source>
        <translation>
            <numerusform>%ld 个月下降，最多 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@</source>
        <translation>
            <numerusform>另有 %ld 个费用科目没有上限：%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@ and %ld more</source>
        <translation>
            <numerusform>另有 %ld 个费用科目没有上限：%@ 等 %ld 个</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld changes on</source>
        <translation>%ld/%ld 项变更已开启</translation>
    </message>
    <message>
        <source>%ld of %ld on</source>
        <translation>%ld/%ld 已开启</translation>
    </message>
    <message numerus="yes">
        <source>%ld rates</source>
        <translation>
            <numerusform>%ld 个汇率</numerusform>
        </translation>
    </message>
    <message>
        <source>12-month view</source>
        <translation>12 个月视图</translation>
    </message>
    <message>
        <source>A client leaves</source>
        <translation>客户流失</translation>
    </message>
    <message>
        <source>A monthly cost from a start month, plus a one-time setup cost.</source>
        <translation>从起始月起的每月成本，外加一次性的准备费用。</translation>
    </message>
    <message>
        <source>A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change.</source>
        <translation>情景就是你的预测加上你挑选的变化：招聘、客户流失、涨价。账簿永远不会改变。</translation>
    </message>
    <message>
        <source>Add change</source>
        <translation>添加变更</translation>
    </message>
    <message>
        <source>Adds %@ a month by %@.</source>
        <translation>到 %2$@ 每月增加 %1$@。</translation>
    </message>
    <message>
        <source>Always on the chart while open</source>
        <translation>打开时始终显示在图表上</translation>
    </message>
    <message>
        <source>Ask AI for a scenario</source>
        <translation>请 AI 生成情景</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.</source>
        <translation>达到 80%% 时条形变橙色，超过上限变红色。概览的“需要关注”会显示这两种情况。金额按每日汇率以 %@ 计。</translation>
    </message>
    <message>
        <source>Bills due</source>
        <translation>到期供应商账单</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Build a planner scenario for this, with its changes: %@</source>
        <translation>为此建立一个规划情景并包含其变更：%@</translation>
    </message>
    <message>
        <source>Build me a planner scenario: ask me what I’m considering, then add it with its changes.</source>
        <translation>帮我建立一个规划情景：先问我在考虑什么，然后连同其变更一起添加。</translation>
    </message>
    <message>
        <source>Built from</source>
        <translation>依据</translation>
    </message>
    <message>
        <source>Cash dips to %@ in %@.</source>
        <translation>%2$@ 现金降至 %1$@。</translation>
    </message>
    <message>
        <source>Cash ends where the forecast does.</source>
        <translation>现金最终与预测持平。</translation>
    </message>
    <message>
        <source>Cash stays above today’s balance the whole time.</source>
        <translation>现金始终高于今天的余额。</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>变更</translation>
    </message>
    <message>
        <source>Click a dot to show that scenario on the chart. Up to 3.</source>
        <translation>点击圆点可在图表上显示该情景。最多 3 个。</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比较</translation>
    </message>
    <message>
        <source>Compare · %ld</source>
        <translation>比较 · %ld</translation>
    </message>
    <message>
        <source>Cost change</source>
        <translation>成本变化</translation>
    </message>
    <message>
        <source>Costs %@ a month more by %@.</source>
        <translation>到 %2$@ 每月多花 %1$@。</translation>
    </message>
    <message>
        <source>Couldn’t add</source>
        <translation>无法添加</translation>
    </message>
    <message>
        <source>Couldn’t create budgets</source>
        <translation>无法创建预算</translation>
    </message>
    <message>
        <source>Couldn’t rename</source>
        <translation>无法重命名</translation>
    </message>
    <message>
        <source>Count this change</source>
        <translation>计入此变更</translation>
    </message>
    <message>
        <source>Covers money that isn’t recurring or due: Other spending and Other money in.</source>
        <translation>涵盖既非定期也非到期的资金：其他支出和其他收入。</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld budgets</source>
        <translation>
            <numerusform>创建 %ld 个预算</numerusform>
        </translation>
    </message>
    <message>
        <source>Create 1 budget</source>
        <translation>创建 1 个预算</translation>
    </message>
    <message>
        <source>Delete the scenario “%@”?</source>
        <translation>删除情景“%@”？</translation>
    </message>
    <message>
        <source>Due dates</source>
        <translation>到期日</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Each one in its own currency, at the latest rate.</source>
        <translation>各自以其币种计，按最新汇率。</translation>
    </message>
    <message>
        <source>Edit limit</source>
        <translation>编辑上限</translation>
    </message>
    <message>
        <source>Ending cash</source>
        <translation>期末现金</translation>
    </message>
    <message>
        <source>Ending cash by month</source>
        <translation>按月期末现金</translation>
    </message>
    <message>
        <source>Everything else, averaged over</source>
        <translation>其余所有，平均范围</translation>
    </message>
    <message>
        <source>Everything is in %@.</source>
        <translation>全部以 %@ 计。</translation>
    </message>
    <message>
        <source>Expense account</source>
        <translation>费用科目</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>预测</translation>
    </message>
    <message>
        <source>Forecast %@</source>
        <translation>预测 %@</translation>
    </message>
    <message>
        <source>Grow all income by a percentage from a month on.</source>
        <translation>从某月起将所有收入按百分比提高。</translation>
    </message>
    <message>
        <source>Half of it</source>
        <translation>一半</translation>
    </message>
    <message>
        <source>Hide empty lines</source>
        <translation>隐藏空行</translation>
    </message>
    <message>
        <source>Hide from the chart</source>
        <translation>从图表中隐藏</translation>
    </message>
    <message>
        <source>Hire someone</source>
        <translation>招聘一人</translation>
    </message>
    <message>
        <source>How much of what’s overdue to expect next month.</source>
        <translation>预计下个月能收回多少逾期款项。</translation>
    </message>
    <message>
        <source>Interest due</source>
        <translation>到期利息</translation>
    </message>
    <message>
        <source>Invoices due</source>
        <translation>到期发票</translation>
    </message>
    <message>
        <source>Laptop and setup</source>
        <translation>笔记本电脑和准备</translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation>最近 6 个月</translation>
    </message>
    <message>
        <source>Last month’s accuracy</source>
        <translation>上月准确度</translation>
    </message>
    <message>
        <source>Leave this change out</source>
        <translation>不计入此变更</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>总账</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>剩余</translation>
    </message>
    <message>
        <source>Left unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Lowest cash</source>
        <translation>最低现金</translation>
    </message>
    <message>
        <source>Maturities</source>
        <translation>到期偿还</translation>
    </message>
    <message>
        <source>Months losing cash</source>
        <translation>现金减少的月份</translation>
    </message>
    <message>
        <source>Near the limit · 80%+</source>
        <translation>接近上限 · 80%+</translation>
    </message>
    <message>
        <source>Needs a month</source>
        <translation>需要一个月</translation>
    </message>
    <message>
        <source>Net cash flow</source>
        <translation>净现金流</translation>
    </message>
    <message numerus="yes">
        <source>Net cash flow · %ld mo</source>
        <translation>
            <numerusform>净现金流 · %ld 个月</numerusform>
        </translation>
    </message>
    <message>
        <source>Net cash flow · average</source>
        <translation>净现金流 · 平均</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>新建预算</translation>
    </message>
    <message>
        <source>New expense</source>
        <translation>新增支出</translation>
    </message>
    <message>
        <source>New hire</source>
        <translation>新员工</translation>
    </message>
    <message>
        <source>New income</source>
        <translation>新增收入</translation>
    </message>
    <message>
        <source>New scenario</source>
        <translation>新建情景</translation>
    </message>
    <message>
        <source>No changes are on, so this is the forecast as it is.</source>
        <translation>没有开启任何变更，所以这就是原样的预测。</translation>
    </message>
    <message>
        <source>No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.</source>
        <translation>还没有变更。添加招聘、客户流失或涨价，看看对现金的影响。</translation>
    </message>
    <message>
        <source>No month loses cash</source>
        <translation>没有月份现金减少</translation>
    </message>
    <message>
        <source>No scenarios yet.</source>
        <translation>还没有情景。</translation>
    </message>
    <message>
        <source>None of it</source>
        <translation>完全不</translation>
    </message>
    <message>
        <source>Nothing booked here in %@.</source>
        <translation>%@ 这里没有记账。</translation>
    </message>
    <message>
        <source>Of the limit</source>
        <translation>占上限</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>逐个设置</translation>
    </message>
    <message>
        <source>One-time · money in</source>
        <translation>一次性 · 收入</translation>
    </message>
    <message>
        <source>One-time · money out</source>
        <translation>一次性 · 支出</translation>
    </message>
    <message>
        <source>Open Recurring</source>
        <translation>打开定期项目</translation>
    </message>
    <message>
        <source>Open Scenarios</source>
        <translation>打开情景</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates</source>
        <translation>未结发票和供应商账单按到期日计</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>经营费用</translation>
    </message>
    <message>
        <source>Other currencies, at the latest rate</source>
        <translation>其他币种，按最新汇率</translation>
    </message>
    <message>
        <source>Other money in</source>
        <translation>其他收入</translation>
    </message>
    <message>
        <source>Other spending</source>
        <translation>其他支出</translation>
    </message>
    <message>
        <source>Over in %ld of 6 months</source>
        <translation>6 个月中有 %ld 个月超出</translation>
    </message>
    <message>
        <source>Overview stops warning about this account. You can undo this from Activity.</source>
        <translation>概览将不再提醒此科目。你可以在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Prices up 10%</source>
        <translation>价格上涨 10%</translation>
    </message>
    <message>
        <source>Projected cash</source>
        <translation>预计现金</translation>
    </message>
    <message>
        <source>Raise prices</source>
        <translation>涨价</translation>
    </message>
    <message>
        <source>Raise prices 10%</source>
        <translation>涨价 10%</translation>
    </message>
    <message>
        <source>Read-only. Try changes in</source>
        <translation>只读。可在此尝试变更：</translation>
    </message>
    <message>
        <source>Recurring income</source>
        <translation>定期收入</translation>
    </message>
    <message>
        <source>Recurring items, on their dates</source>
        <translation>定期项目按其日期计</translation>
    </message>
    <message>
        <source>Remove this budget?</source>
        <translation>移除此预算？</translation>
    </message>
    <message>
        <source>Revenue growth · all income</source>
        <translation>收入增长 · 全部收入</translation>
    </message>
    <message>
        <source>Scenario %ld</source>
        <translation>情景 %ld</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>情景</translation>
    </message>
    <message>
        <source>Set a limit</source>
        <translation>设置上限</translation>
    </message>
    <message>
        <source>Set monthly limits from what you usually spend</source>
        <translation>根据日常支出设置每月上限</translation>
    </message>
    <message>
        <source>Show on the chart</source>
        <translation>在图表上显示</translation>
    </message>
    <message>
        <source>Spending limit</source>
        <translation>支出上限</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>已支出</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>从空白开始</translation>
    </message>
    <message>
        <source>Start with 1 change</source>
        <translation>从 1 项变更开始</translation>
    </message>
    <message>
        <source>Start with 2 changes</source>
        <translation>从 2 项变更开始</translation>
    </message>
    <message>
        <source>Stop a recurring income item from the month you choose.</source>
        <translation>从你选择的月份起停止一项定期收入。</translation>
    </message>
    <message>
        <source>Stops</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Suggested limit</source>
        <translation>建议上限</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>The forecast is read-only. Try changes in Scenarios.</source>
        <translation>预测为只读。请在“情景”中尝试变更。</translation>
    </message>
    <message>
        <source>Today · %@</source>
        <translation>今天 · %@</translation>
    </message>
    <message>
        <source>Try a what-if before you decide</source>
        <translation>决定之前先试试假设情景</translation>
    </message>
    <message>
        <source>Up to 3 scenarios, each in its own colour.</source>
        <translation>最多 3 个情景，各用一种颜色。</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>更新于 %@</translation>
    </message>
    <message>
        <source>Warn on Overview at 80% and 100%</source>
        <translation>在概览中于 80% 和 100% 时提醒</translation>
    </message>
    <message>
        <source>We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%.</source>
        <translation>我们查看了每个费用科目最近 3 个月并向上取整。选择要关注的科目；概览会在 80% 和 100% 时提醒你。</translation>
    </message>
    <message>
        <source>With %@</source>
        <translation>含 %@</translation>
    </message>
    <message>
        <source>actual, then forecast</source>
        <translation>先实际，后预测</translation>
    </message>
    <message>
        <source>all costs</source>
        <translation>全部成本</translation>
    </message>
    <message>
        <source>avg %@</source>
        <translation>平均 %@</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>十亿</translation>
    </message>
    <message>
        <source>forecast %@</source>
        <translation>预测 %@</translation>
    </message>
    <message>
        <source>forecast %ld</source>
        <translation>预测 %ld</translation>
    </message>
    <message>
        <source>forecast vs actual</source>
        <translation>预测与实际</translation>
    </message>
    <message>
        <source>from %@ today</source>
        <translation>今天为 %@</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>百万</translation>
    </message>
    <message>
        <source>month closed</source>
        <translation>月份已结账</translation>
    </message>
    <message>
        <source>nothing spent</source>
        <translation>无支出</translation>
    </message>
    <message>
        <source>nothing spent %@–%@</source>
        <translation>%@–%@ 无支出</translation>
    </message>
    <message>
        <source>of %@ limit</source>
        <translation>上限 %@</translation>
    </message>
    <message>
        <source>off</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>on chart</source>
        <translation>在图表上</translation>
    </message>
    <message>
        <source>once</source>
        <translation>一次</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>same</source>
        <translation>相同</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>千</translation>
    </message>
    <message>
        <source>under their limit</source>
        <translation>低于上限</translation>
    </message>
    <message>
        <source>vs forecast</source>
        <translation>与预测相比</translation>
    </message>
    <message>
        <source>“What if Acme leaves in April and we hire one designer?”</source>
        <translation>“如果 Acme 四月离开，我们再招一名设计师会怎样？”</translation>
    </message>
    <message>
        <source>Change costs by %</source>
        <translation>按 % 调整成本</translation>
    </message>
    <message>
        <source>Change income by %</source>
        <translation>按 % 调整收入</translation>
    </message>
    <message>
        <source>Lose a recurring item</source>
        <translation>失去一个定期项目</translation>
    </message>
    <message>
        <source>New monthly expense</source>
        <translation>新增每月支出</translation>
    </message>
    <message>
        <source>New monthly income</source>
        <translation>新增每月收入</translation>
    </message>
    <message>
        <source>One-time item</source>
        <translation>一次性项目</translation>
    </message>
    <message>
        <source>%@ with this limit</source>
        <translation>按此上限的 %@</translation>
    </message>
    <message>
        <source>3-mo avg %@</source>
        <translation>3 个月平均 %@</translation>
    </message>
    <message>
        <source>A monthly limit for one expense account.</source>
        <translation>一个费用科目的每月上限。</translation>
    </message>
    <message>
        <source>Add limit</source>
        <translation>添加上限</translation>
    </message>
    <message>
        <source>New limit</source>
        <translation>新建上限</translation>
    </message>
    <message>
        <source>Save limit</source>
        <translation>保存上限</translation>
    </message>
    <message>
        <source>Spending in other currencies counts at that day’s rate.</source>
        <translation>其他币种的支出按当日汇率计算。</translation>
    </message>
    <message>
        <source>near</source>
        <translation>接近</translation>
    </message>
    <message>
        <source>over</source>
        <translation>超出</translation>
    </message>
    <message>
        <source>2 wk</source>
        <translation>2 周</translation>
    </message>
    <message>
        <source>A client or retainer ends</source>
        <translation>客户或长期合约结束</translation>
    </message>
    <message>
        <source>A recurring item stops</source>
        <translation>一个定期项目停止</translation>
    </message>
    <message>
        <source>A single payment in</source>
        <translation>一笔收款</translation>
    </message>
    <message>
        <source>A single payment out</source>
        <translation>一笔付款</translation>
    </message>
    <message>
        <source>Add a change</source>
        <translation>添加变更</translation>
    </message>
    <message>
        <source>All costs</source>
        <translation>全部成本</translation>
    </message>
    <message>
        <source>Amount each month</source>
        <translation>每月金额</translation>
    </message>
    <message>
        <source>Applies to recurring costs and the recent average.</source>
        <translation>适用于定期成本和近期平均值。</translation>
    </message>
    <message>
        <source>Applies to recurring income and the recent average.</source>
        <translation>适用于定期收入和近期平均值。</translation>
    </message>
    <message>
        <source>Applies to that account’s recurring costs.</source>
        <translation>适用于该科目的定期成本。</translation>
    </message>
    <message>
        <source>Cancel a subscription</source>
        <translation>取消订阅</translation>
    </message>
    <message>
        <source>Cash by %@</source>
        <translation>至 %@ 的现金</translation>
    </message>
    <message>
        <source>Change by %</source>
        <translation>按 % 调整</translation>
    </message>
    <message>
        <source>Costs %@ from %@</source>
        <translation>自 %2$@ 起成本 %1$@</translation>
    </message>
    <message>
        <source>Edit change</source>
        <translation>编辑变更</translation>
    </message>
    <message>
        <source>Grow or shrink all income</source>
        <translation>增加或减少全部收入</translation>
    </message>
    <message>
        <source>Income %@ from %@</source>
        <translation>自 %2$@ 起收入 %1$@</translation>
    </message>
    <message>
        <source>Monthly amount</source>
        <translation>每月金额</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>名称（可选）</translation>
    </message>
    <message>
        <source>New cost each month</source>
        <translation>每月新增成本</translation>
    </message>
    <message>
        <source>New cost from %@</source>
        <translation>自 %@ 起的新成本</translation>
    </message>
    <message>
        <source>New income each month</source>
        <translation>每月新增收入</translation>
    </message>
    <message>
        <source>New income from %@</source>
        <translation>自 %@ 起的新收入</translation>
    </message>
    <message>
        <source>No %@ rate yet. Add one in Settings.</source>
        <translation>还没有 %@ 汇率。请在设置中添加。</translation>
    </message>
    <message>
        <source>No recurring costs yet.</source>
        <translation>还没有定期成本。</translation>
    </message>
    <message>
        <source>No recurring income yet.</source>
        <translation>还没有定期收入。</translation>
    </message>
    <message>
        <source>Not on one account</source>
        <translation>不限科目</translation>
    </message>
    <message>
        <source>Occurrences from this month on are removed.</source>
        <translation>自本月起的各次将被移除。</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>一次性</translation>
    </message>
    <message>
        <source>One-time cost in %@</source>
        <translation>%@ 的一次性成本</translation>
    </message>
    <message>
        <source>One-time income in %@</source>
        <translation>%@ 的一次性收入</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>持续</translation>
    </message>
    <message>
        <source>Part of “%@”. Your books don’t change.</source>
        <translation>属于“%@”。你的账簿不会改变。</translation>
    </message>
    <message>
        <source>Raise or cut costs</source>
        <translation>提高或削减成本</translation>
    </message>
    <message>
        <source>Stop a recurring item</source>
        <translation>停止定期项目</translation>
    </message>
    <message>
        <source>Stops from</source>
        <translation>停止起始</translation>
    </message>
    <message>
        <source>The scenario’s forecast changes. You can undo this from Activity.</source>
        <translation>情景的预测会改变。你可以在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>直到</translation>
    </message>
    <message>
        <source>Which costs</source>
        <translation>哪些成本</translation>
    </message>
    <message>
        <source>Which item stops</source>
        <translation>哪个项目停止</translation>
    </message>
    <message>
        <source>qtr</source>
        <translation>季</translation>
    </message>
    <message>
        <source>wk</source>
        <translation>周</translation>
    </message>
    <message>
        <source>yr</source>
        <translation>年</translation>
    </message>
    <message>
        <source>≈ %@ at today’s rate</source>
        <translation>按今日汇率 ≈ %@</translation>
    </message>
    <message>
        <source>Show every budget</source>
        <translation>显示全部预算</translation>
    </message>
    <message>
        <source>Show only these</source>
        <translation>只显示这些</translation>
    </message>
    <message>
        <source>%@ isn’t closed yet.</source>
        <translation>%@ 尚未结账。</translation>
    </message>
    <message>
        <source>%@ · from Business profile</source>
        <translation>%@ · 来自企业资料</translation>
    </message>
    <message>
        <source>AI analysis</source>
        <translation>AI 分析</translation>
    </message>
    <message>
        <source>AI commentary</source>
        <translation>AI 评述</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are left out.</source>
        <translation>本期没有发生额的账户已省略。</translation>
    </message>
    <message>
        <source>Adds the Change and % columns</source>
        <translation>添加变动和 % 列</translation>
    </message>
    <message>
        <source>Adds the Change column</source>
        <translation>添加变动列</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>至少 6 个字符</translation>
    </message>
    <message>
        <source>Books are closed through %@; figures after that date can still change.</source>
        <translation>账簿已结账至 %@；此后的数字仍可能变化。</translation>
    </message>
    <message>
        <source>Branded, ready to share</source>
        <translation>带品牌标识，可直接分享</translation>
    </message>
    <message numerus="yes">
        <source>CSV · %ld rows</source>
        <translation>
            <numerusform>CSV · %ld 行</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV · every account shown</source>
        <translation>CSV · 显示的每个账户</translation>
    </message>
    <message>
        <source>Comma-separated text</source>
        <translation>逗号分隔文本</translation>
    </message>
    <message>
        <source>Comparison with %@</source>
        <translation>与 %@ 比较</translation>
    </message>
    <message>
        <source>Every line, as on screen</source>
        <translation>每一行，与屏幕一致</translation>
    </message>
    <message>
        <source>Every taxed line</source>
        <translation>每一条计税行</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>导出%@</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>导出 CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>导出 PDF…</translation>
    </message>
    <message>
        <source>Fiscal years %@ – %@</source>
        <translation>会计年度 %@ – %@</translation>
    </message>
    <message>
        <source>For spreadsheets and your accountant</source>
        <translation>适用于电子表格和你的会计师</translation>
    </message>
    <message>
        <source>For the %@ months ended %@</source>
        <translation>截至 %2$@ 的 %1$@ 个月</translation>
    </message>
    <message>
        <source>For the month ended %@</source>
        <translation>截至 %@ 的月度</translation>
    </message>
    <message>
        <source>For the period from %@ to %@</source>
        <translation>%@ 至 %@ 期间</translation>
    </message>
    <message>
        <source>For the quarter ended %@</source>
        <translation>截至 %@ 的季度</translation>
    </message>
    <message>
        <source>For the year ended %@</source>
        <translation>截至 %@ 的年度</translation>
    </message>
    <message>
        <source>Landscape [paper]</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Logo and company details</source>
        <translation>标志和公司信息</translation>
    </message>
    <message>
        <source>Matches the figures</source>
        <translation>与数字一致</translation>
    </message>
    <message>
        <source>Not audited.</source>
        <translation>未经审计。</translation>
    </message>
    <message>
        <source>One PDF with a cover, the statements and their checks, for your accountant, investors or bank.</source>
        <translation>一份包含封面、报表及其核对的 PDF，供你的会计师、投资人或银行使用。</translation>
    </message>
    <message>
        <source>Open · figures can change</source>
        <translation>未结 · 数字可能变化</translation>
    </message>
    <message>
        <source>Page %@ of %@</source>
        <translation>第 %@ 页，共 %@ 页</translation>
    </message>
    <message>
        <source>Portrait [paper]</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Prepared from %@’s books in Kelvo.</source>
        <translation>根据 %@ 在 Kelvo 中的账簿编制。</translation>
    </message>
    <message>
        <source>Quotes %@</source>
        <translation>引用 %@</translation>
    </message>
    <message>
        <source>The PDF is marked “Open · figures can change”.</source>
        <translation>PDF 将标注“未结 · 数字可能变化”。</translation>
    </message>
    <message>
        <source>The return on your letterhead</source>
        <translation>带你信头的申报表</translation>
    </message>
    <message>
        <source>The same figures and cards you see on the page, for %@.</source>
        <translation>与页面上相同的数字和卡片，供 %@ 使用。</translation>
    </message>
    <message>
        <source>These lines can still change.</source>
        <translation>这些行仍可能变化。</translation>
    </message>
    <message>
        <source>This export isn’t available in this version yet.</source>
        <translation>此版本尚不支持该导出。</translation>
    </message>
    <message>
        <source>Written with AI on %@</source>
        <translation>由 AI 撰写于 %@</translation>
    </message>
    <message>
        <source>Written with AI on %@ · reviewed by %@</source>
        <translation>由 AI 撰写于 %@ · 由 %@ 审阅</translation>
    </message>
    <message>
        <source>Your letterhead, landscape</source>
        <translation>你的信头，横向</translation>
    </message>
    <message>
        <source>Your letterhead, portrait</source>
        <translation>你的信头，纵向</translation>
    </message>
    <message>
        <source>generated %@ with Kelvo</source>
        <translation>%@ 由 Kelvo 生成</translation>
    </message>
    <message>
        <source>hidden in the panel</source>
        <translation>已在面板中隐藏</translation>
    </message>
    <message>
        <source>tax return</source>
        <translation>纳税申报</translation>
    </message>
    <message>
        <source>— %@ is before these books start (%@).</source>
        <translation>— %@ 早于这些账簿的开始日期（%@）。</translation>
    </message>
    <message>
        <source>%@ against %@</source>
        <translation>%@，对比 %@</translation>
    </message>
    <message>
        <source>%@ at a glance</source>
        <translation>%@ 概览</translation>
    </message>
    <message>
        <source>%@ figures may still change.</source>
        <translation>%@ 的数字仍可能变化。</translation>
    </message>
    <message>
        <source>%@ of %@ passed</source>
        <translation>%2$@ 项中通过 %1$@ 项</translation>
    </message>
    <message>
        <source>%@ of 3 statements have one · the others go without</source>
        <translation>3 份报表中有 %@ 份附有 · 其余不附</translation>
    </message>
    <message>
        <source>%@ of income</source>
        <translation>占收入的 %@</translation>
    </message>
    <message>
        <source>Analytics summary</source>
        <translation>分析摘要</translation>
    </message>
    <message>
        <source>Books are closed through %@, so every figure in this pack is final.</source>
        <translation>账簿已结账至 %@，因此本资料包中的所有数字均为最终数字。</translation>
    </message>
    <message>
        <source>Books are closed through %@; %@ figures may still change.</source>
        <translation>账簿已结账至 %@；%@ 的数字仍可能变化。</translation>
    </message>
    <message>
        <source>Cash forecast</source>
        <translation>现金预测</translation>
    </message>
    <message>
        <source>Checks [pack]</source>
        <translation>核对</translation>
    </message>
    <message>
        <source>Compare with the month before</source>
        <translation>与上月比较</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Cover with key figures</source>
        <translation>带关键数字的封面</translation>
    </message>
    <message>
        <source>Every page is marked “Open · figures can change”.</source>
        <translation>每一页都将标注“未结 · 数字可能变化”。</translation>
    </message>
    <message>
        <source>Export pack…</source>
        <translation>导出资料包…</translation>
    </message>
    <message>
        <source>Extras [pack]</source>
        <translation>附加内容</translation>
    </message>
    <message>
        <source>Statements [pack]</source>
        <translation>财务报表</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Income, expenses, net income and the checks</source>
        <translation>收入、费用、净利润及核对</translation>
    </message>
    <message>
        <source>None yet: analyse the month’s reports first</source>
        <translation>暂无：请先分析本月的报表</translation>
    </message>
    <message>
        <source>One page, the cards from Analytics</source>
        <translation>一页，来自分析的卡片</translation>
    </message>
    <message>
        <source>One page, the next 12 months from Planner</source>
        <translation>一页，来自规划器的未来 12 个月</translation>
    </message>
    <message>
        <source>The pack’s statements show %@ beside %@, with Change</source>
        <translation>资料包中的报表将 %@ 与 %@ 并列显示，并附变动</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>本报表</translation>
    </message>
    <message>
        <source>a loss</source>
        <translation>亏损</translation>
    </message>
    <message>
        <source>prepared %@</source>
        <translation>编制于 %@</translation>
    </message>
    <message>
        <source>PDF + CSV · 2 files</source>
        <translation>PDF + CSV · 2 个文件</translation>
    </message>
    <message>
        <source>Same name, one file each, as Taxes saves today</source>
        <translation>同名，各一个文件，与税务页面现在的保存方式相同</translation>
    </message>
    <message>
        <source>Tax lines as a CSV next to the PDF</source>
        <translation>在 PDF 旁附上税务明细 CSV</translation>
    </message>
    <message>
        <source>%@ forecast vs actual</source>
        <translation>%@ 预测与实际</translation>
    </message>
    <message>
        <source>%@ in 6 months</source>
        <translation>6 个月内 %@</translation>
    </message>
    <message>
        <source>A forecast from the books as they are today, not a promise. Not audited.</source>
        <translation>根据当前账簿所作的预测，并非承诺。未经审计。</translation>
    </message>
    <message>
        <source>Changes in this scenario</source>
        <translation>此情景中的变动</translation>
    </message>
    <message>
        <source>Everything else at the recent 3-month average.</source>
        <translation>其余按最近 3 个月的平均值。</translation>
    </message>
    <message>
        <source>How it’s built</source>
        <translation>预测方法</translation>
    </message>
    <message>
        <source>Net cash flow · next 6 mo</source>
        <translation>净现金流 · 未来 6 个月</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates; overdue ones in the first month.</source>
        <translation>未结发票和供应商账单按到期日计入；逾期的计入第一个月。</translation>
    </message>
    <message>
        <source>Other currencies at the latest rate you entered.</source>
        <translation>其他货币按你最近输入的汇率。</translation>
    </message>
    <message>
        <source>Recurring items on their dates.</source>
        <translation>定期项目按其日期计入。</translation>
    </message>
    <message>
        <source>Scenario · %@</source>
        <translation>情景 · %@</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>六个月</translation>
    </message>
    <message>
        <source>avg %@ / mo</source>
        <translation>平均 %@ / 月</translation>
    </message>
    <message>
        <source>built from recurring items, due dates and recent averages</source>
        <translation>基于定期项目、到期日和近期平均值</translation>
    </message>
    <message>
        <source>Next six months</source>
        <translation>未来六个月</translation>
    </message>
    <message>
        <source>%@ is still open · figures may change</source>
        <translation>%@ 尚未结账 · 数字可能变化</translation>
    </message>
    <message>
        <source>Net income change</source>
        <translation>净利润变动</translation>
    </message>
    <message>
        <source>Operating cost · %@</source>
        <translation>营业费用 · %@</translation>
    </message>
    <message>
        <source>Recurring share</source>
        <translation>经常性占比</translation>
    </message>
    <message>
        <source>What moved · %@ vs %@</source>
        <translation>变动情况 · %@ 对比 %@</translation>
    </message>
    <message>
        <source>%@, as on the page</source>
        <translation>%@，与页面一致</translation>
    </message>
    <message>
        <source>%ld of %ld cards</source>
        <translation>%2$ld 张卡片中的 %1$ld 张</translation>
    </message>
    <message>
        <source>CSV · one row per month</source>
        <translation>CSV · 每月一行</translation>
    </message>
    <message>
        <source>Ending cash for the next 12 months, and how it’s built.</source>
        <translation>未来 12 个月的期末现金及其计算方法。</translation>
    </message>
    <message>
        <source>Month by month, for spreadsheets</source>
        <translation>逐月，适用于电子表格</translation>
    </message>
    <message>
        <source>Trend figures</source>
        <translation>趋势数字</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 天</translation>
    </message>
    <message>
        <source>Add payment details</source>
        <translation>添加付款信息</translation>
    </message>
    <message>
        <source>Agents can read and work in any workspace in your list by name, not only the open one.</source>
        <translation>智能体可以按名称读取并处理列表中的任意工作区，而不只是已打开的那个。</translation>
    </message>
    <message>
        <source>All in my list</source>
        <translation>列表中的全部</translation>
    </message>
    <message>
        <source>All · %ld</source>
        <translation>全部 · %ld</translation>
    </message>
    <message>
        <source>Any currency</source>
        <translation>任意货币</translation>
    </message>
    <message>
        <source>App icon · square</source>
        <translation>应用图标 · 方形</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>与银行登记一致</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>品牌名称</translation>
    </message>
    <message>
        <source>Change in Numbering</source>
        <translation>在“编号”中更改</translation>
    </message>
    <message>
        <source>Changes save as you type, and can be undone with Ctrl+Z or in Activity.</source>
        <translation>更改会在输入时保存，可用 Ctrl+Z 或在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Chat history</source>
        <translation>聊天记录</translation>
    </message>
    <message>
        <source>Chats in Kelvo, whichever model you used.</source>
        <translation>Kelvo 中的聊天，无论使用了哪个模型。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear chat history?</source>
        <translation>清除聊天记录？</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>清除记录…</translation>
    </message>
    <message>
        <source>Contact details</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Create workspaces</source>
        <translation>创建工作区</translation>
    </message>
    <message>
        <source>Customers can have their own.</source>
        <translation>客户可以有自己的语言。</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>危险操作</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Design, colour, logo, layout and titles are in Invoice design, with a live preview.</source>
        <translation>设计、颜色、标志、版式和标题都在“发票设计”中，并可实时预览。</translation>
    </message>
    <message>
        <source>Each workspace keeps its own permissions below. An answer always says which books it used.</source>
        <translation>每个工作区都保留下方各自的权限。回答总会说明它使用了哪套账簿。</translation>
    </message>
    <message>
        <source>Essential · %ld</source>
        <translation>基本 · %ld</translation>
    </message>
    <message>
        <source>Every chat about these books is deleted from this computer. Your books don’t change.</source>
        <translation>关于这套账簿的所有聊天都会从这台电脑上删除。你的账簿不会改变。</translation>
    </message>
    <message>
        <source>For these books: %@</source>
        <translation>针对这套账簿：%@</translation>
    </message>
    <message>
        <source>Forget these books in the workspace switcher. The file stays where it is; open it again any time.</source>
        <translation>在工作区切换器中移除这套账簿。文件保留在原处，随时可以再次打开。</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份信息</translation>
    </message>
    <message>
        <source>Invoice numbers: %@ next</source>
        <translation>发票编号：下一个为 %@</translation>
    </message>
    <message>
        <source>Keep chat history</source>
        <translation>保留聊天记录</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法律信息</translation>
    </message>
    <message>
        <source>Lets an agent set up new books, e.g. for a side project. It can never delete one.</source>
        <translation>允许智能体创建新账簿，例如用于副业项目。它永远无法删除账簿。</translation>
    </message>
    <message>
        <source>Logo &amp; app icon</source>
        <translation>标志和应用图标</translation>
    </message>
    <message>
        <source>Logo · any shape</source>
        <translation>标志 · 任意形状</translation>
    </message>
    <message>
        <source>Nothing else prints yet.</source>
        <translation>暂时没有其他打印内容。</translation>
    </message>
    <message>
        <source>Off keeps them in your books but leaves them off invoices and statements from your main brand. Most countries expect them on invoices that charge tax.</source>
        <translation>关闭后它们仍保留在账簿中，但不会出现在主品牌的发票和对账单上。大多数国家要求在收税的发票上注明。</translation>
    </message>
    <message>
        <source>Only the open one</source>
        <translation>仅已打开的</translation>
    </message>
    <message>
        <source>Open Invoice design</source>
        <translation>打开发票设计</translation>
    </message>
    <message>
        <source>Optional. Printed beside the tax ID when your country requires it.</source>
        <translation>可选。所在国家要求时，打印在税号旁边。</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>付款信息</translation>
    </message>
    <message>
        <source>Printed line by line, as you type it.</source>
        <translation>按输入内容逐行打印。</translation>
    </message>
    <message>
        <source>Printed on every invoice from your main brand, beside the customer or in the footer. Leave out what you don’t want to show.</source>
        <translation>打印在主品牌的每张发票上，位于客户旁边或页脚。不想显示的内容请留空。</translation>
    </message>
    <message>
        <source>Printed on invoices as</source>
        <translation>发票上的打印效果</translation>
    </message>
    <message>
        <source>Printed on unpaid invoices in that currency, and left off once they’re paid.</source>
        <translation>打印在该币种的未付发票上，付款后不再打印。</translation>
    </message>
    <message>
        <source>Prints as</source>
        <translation>打印效果</translation>
    </message>
    <message>
        <source>Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it back from the file manager until you empty the Trash.</source>
        <translation>将 .kelvo 文件（如选择，连同其备份）移到废纸篓。在清空废纸篓之前，可以从文件管理器中恢复。</translation>
    </message>
    <message>
        <source>Reach other workspaces</source>
        <translation>访问其他工作区</translation>
    </message>
    <message>
        <source>Show the tax ID and registration number on invoices</source>
        <translation>在发票上显示税号和注册号</translation>
    </message>
    <message>
        <source>Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work when asked for by name.</source>
        <translation>有些 AI 应用在工具较少时效果更好。“基本”保留日常工具；其余工具按名称调用时仍可使用。</translation>
    </message>
    <message>
        <source>Stored on this computer with each set of books, not in the books file.</source>
        <translation>与每套账簿一起存储在这台电脑上，而不是在账簿文件中。</translation>
    </message>
    <message>
        <source>Street, city, postcode, country</source>
        <translation>街道、城市、邮编、国家</translation>
    </message>
    <message>
        <source>The company behind every brand. Each brand chooses whether its invoices show these numbers.</source>
        <translation>每个品牌背后的公司。每个品牌可选择其发票是否显示这些号码。</translation>
    </message>
    <message>
        <source>Tools agents see</source>
        <translation>智能体可见的工具</translation>
    </message>
    <message>
        <source>Until I clear it</source>
        <translation>直到我清除</translation>
    </message>
    <message>
        <source>Used on invoices in %@</source>
        <translation>用于 %@ 发票</translation>
    </message>
    <message>
        <source>Used when a currency has no block of its own</source>
        <translation>用于没有单独信息的币种</translation>
    </message>
    <message>
        <source>Who these books belong to, and your main brand: shown in the sidebar and on invoices, statements and reports.</source>
        <translation>这套账簿的所有者及你的主品牌：显示在侧边栏以及发票、对账单和报表上。</translation>
    </message>
    <message>
        <source>Your logo prints on invoices, statements and reports as it is, any shape. The app icon is the small square in the sidebar and switcher.</source>
        <translation>你的标志会按原样打印在发票、对账单和报表上，形状不限。应用图标是侧边栏和切换器中的小方块。</translation>
    </message>
    <message>
        <source>e.g. +62 21 555 0123</source>
        <translation>例如：010-1234 5678</translation>
    </message>
    <message>
        <source>e.g. 123 456 7890</source>
        <translation>例如：6222 0212 3456 7890</translation>
    </message>
    <message>
        <source>e.g. BCA, Mercury, DBS</source>
        <translation>例如：中国工商银行、招商银行、中国银行</translation>
    </message>
    <message>
        <source>e.g. NIB, company number</source>
        <translation>例如：统一社会信用代码、营业执照注册号</translation>
    </message>
    <message>
        <source>e.g. NPWP, VAT or EIN</source>
        <translation>例如：纳税人识别号、统一社会信用代码</translation>
    </message>
    <message>
        <source>e.g. Put the invoice number in the transfer note</source>
        <translation>例如：请在转账备注中填写发票编号</translation>
    </message>
    <message>
        <source>e.g. Harbour Design</source>
        <translation>例如：青禾设计</translation>
    </message>
    <message>
        <source>e.g. Harbour Design Ltd.</source>
        <translation>例如：青禾设计有限公司</translation>
    </message>
    <message>
        <source>e.g. billing@example.com</source>
        <translation>例如：billing@example.com</translation>
    </message>
    <message>
        <source>e.g. example.com</source>
        <translation>例如：example.com</translation>
    </message>
    <message>
        <source>%@ a year</source>
        <translation>每年 %@</translation>
    </message>
    <message>
        <source>%@ for %@</source>
        <translation>%@，共 %@</translation>
    </message>
    <message>
        <source>%@ interest so far</source>
        <translation>迄今利息 %@</translation>
    </message>
    <message>
        <source>%@ on %@ cost</source>
        <translation>较成本 %2$@ %1$@</translation>
    </message>
    <message>
        <source>%@ per %@</source>
        <translation>每%@ %@</translation>
    </message>
    <message>
        <source>%@ rate · Settings › Currencies</source>
        <translation>%@ 汇率 · 设置 › 货币</translation>
    </message>
    <message>
        <source>%@ reinvested · %@</source>
        <translation>%@ 再投资 · %@</translation>
    </message>
    <message>
        <source>%@-for-1 split</source>
        <translation>%@ 拆 1</translation>
    </message>
    <message numerus="yes">
        <source>%ld days old</source>
        <translation>
            <numerusform>%ld 天前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings are sold out, so the list hides them.</source>
        <translation>
            <numerusform>%ld 项持仓已全部卖出，因此列表将其隐藏。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings have no trades yet, so the list hides them.</source>
        <translation>
            <numerusform>%ld 项持仓尚无交易，因此列表将其隐藏。</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld months</source>
        <translation>%ld / %ld 个月</translation>
    </message>
    <message>
        <source>%ld sold out and %ld with no trades yet, so the list hides them.</source>
        <translation>%ld 项已全部卖出，%ld 项尚无交易，因此列表将其隐藏。</translation>
    </message>
    <message>
        <source>1-for-%@ reverse split</source>
        <translation>%@ 合 1</translation>
    </message>
    <message>
        <source>Add a valuation…</source>
        <translation>添加估值…</translation>
    </message>
    <message>
        <source>Add something you own (shares, a fund, a bond, a deposit, gold, crypto or property), then record the buy or the amount you already hold. Or import a file from your broker.</source>
        <translation>添加你持有的资产（股票、基金、债券、定期存款、黄金、加密货币或房产），然后记录买入或已持有的数量。也可以导入券商的文件。</translation>
    </message>
    <message>
        <source>All %ld in Transactions</source>
        <translation>在交易中查看全部 %ld 笔</translation>
    </message>
    <message>
        <source>Already held at the start: %@</source>
        <translation>期初已持有：%@</translation>
    </message>
    <message>
        <source>Already held at the start…</source>
        <translation>期初已持有…</translation>
    </message>
    <message>
        <source>Already held…</source>
        <translation>已持有…</translation>
    </message>
    <message>
        <source>At cost</source>
        <translation>按成本</translation>
    </message>
    <message>
        <source>Average of what you paid</source>
        <translation>所付价格的平均</translation>
    </message>
    <message>
        <source>Bonds &amp; notes</source>
        <translation>债券与票据</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Bought %@ at %@</source>
        <translation>买入 %@，价格 %@</translation>
    </message>
    <message>
        <source>Cost method</source>
        <translation>成本计算方法</translation>
    </message>
    <message>
        <source>Cost · no price to update</source>
        <translation>成本 · 无需更新价格</translation>
    </message>
    <message>
        <source>Couldn’t delete the trade</source>
        <translation>无法删除交易</translation>
    </message>
    <message>
        <source>Couldn’t remove the name</source>
        <translation>无法移除名称</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>票息</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>加密货币</translation>
    </message>
    <message>
        <source>Delete this trade?</source>
        <translation>删除这笔交易？</translation>
    </message>
    <message>
        <source>Delete trade</source>
        <translation>删除交易</translation>
    </message>
    <message>
        <source>Deposit placed</source>
        <translation>存入定期</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>股息</translation>
    </message>
    <message>
        <source>Dividends, coupons, interest, staking</source>
        <translation>股息、票息、利息、质押</translation>
    </message>
    <message>
        <source>Edit holding</source>
        <translation>编辑持仓</translation>
    </message>
    <message>
        <source>Edit holding…</source>
        <translation>编辑持仓…</translation>
    </message>
    <message>
        <source>Edit trade</source>
        <translation>编辑交易</translation>
    </message>
    <message>
        <source>Everything is sold</source>
        <translation>已全部卖出</translation>
    </message>
    <message>
        <source>Face value</source>
        <translation>面值</translation>
    </message>
    <message>
        <source>From what you sold</source>
        <translation>来自已卖出部分</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>基金</translation>
    </message>
    <message>
        <source>Gold &amp; metals</source>
        <translation>黄金与金属</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>分组依据</translation>
    </message>
    <message>
        <source>Import trades…</source>
        <translation>导入交易…</translation>
    </message>
    <message>
        <source>In Transactions</source>
        <translation>在交易中查看</translation>
    </message>
    <message>
        <source>Income · %@</source>
        <translation>投资收入 · %@</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>利息</translation>
    </message>
    <message>
        <source>Investment settings…</source>
        <translation>投资设置…</translation>
    </message>
    <message>
        <source>Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>其 %ld 项持仓会保留，%@ 将为空。账簿不会改变，你可以在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Its entry goes too, and later sales of this holding are posted again with the new cost. You can undo this in Activity.</source>
        <translation>其分录也会删除，此持仓之后的卖出将按新成本重新过账。你可以在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>其持仓会保留，%@ 将为空。账簿不会改变，你可以在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Last price</source>
        <translation>最新价格</translation>
    </message>
    <message numerus="yes">
        <source>List · %ld holdings</source>
        <translation>
            <numerusform>列表 · %ld 项持仓</numerusform>
        </translation>
    </message>
    <message>
        <source>List · 1 holding</source>
        <translation>列表 · 1 项持仓</translation>
    </message>
    <message>
        <source>Market value</source>
        <translation>市值</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end</source>
        <translation>市值 · 每月末重估</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end, price and rate</source>
        <translation>市值 · 每月末按价格和汇率重估</translation>
    </message>
    <message>
        <source>Matures</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>Matures %@</source>
        <translation>%@ 到期</translation>
    </message>
    <message>
        <source>New holding here…</source>
        <translation>在此新建持仓…</translation>
    </message>
    <message>
        <source>New holding…</source>
        <translation>新建持仓…</translation>
    </message>
    <message>
        <source>Next coupon</source>
        <translation>下次付息</translation>
    </message>
    <message>
        <source>No investments yet</source>
        <translation>暂无投资</translation>
    </message>
    <message>
        <source>No trades yet</source>
        <translation>暂无交易</translation>
    </message>
    <message>
        <source>No trades yet, so it isn’t in any total</source>
        <translation>暂无交易，因此不计入任何合计</translation>
    </message>
    <message>
        <source>Only %@</source>
        <translation>仅 %@</translation>
    </message>
    <message>
        <source>Open entry %@</source>
        <translation>打开分录 %@</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>其他收入</translation>
    </message>
    <message numerus="yes">
        <source>Price %ld days old</source>
        <translation>
            <numerusform>价格已过 %ld 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>本金</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>房地产</translation>
    </message>
    <message>
        <source>Realized gain</source>
        <translation>已实现盈利</translation>
    </message>
    <message>
        <source>Realized loss</source>
        <translation>已实现亏损</translation>
    </message>
    <message>
        <source>Record a split…</source>
        <translation>记录拆股…</translation>
    </message>
    <message>
        <source>Record buy</source>
        <translation>记录买入</translation>
    </message>
    <message>
        <source>Record the buy, or the amount you already held when you started the books.</source>
        <translation>记录买入，或开始记账时已持有的数量。</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>移除名称</translation>
    </message>
    <message>
        <source>Remove name…</source>
        <translation>移除名称…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>租金</translation>
    </message>
    <message>
        <source>Show every holding</source>
        <translation>显示所有持仓</translation>
    </message>
    <message>
        <source>Show sold</source>
        <translation>显示已卖出</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>已卖出</translation>
    </message>
    <message>
        <source>Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>已于 %@ 全部卖出。开启“显示已卖出”时会为保留历史而显示在此；归档后将永久隐藏。</translation>
    </message>
    <message>
        <source>Sold out. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>已全部卖出。开启“显示已卖出”时会为保留历史而显示在此；归档后将永久隐藏。</translation>
    </message>
    <message>
        <source>Sold-out holdings and holdings with no trades yet</source>
        <translation>已全部卖出及尚无交易的持仓</translation>
    </message>
    <message>
        <source>Staking reward</source>
        <translation>质押奖励</translation>
    </message>
    <message>
        <source>Stocks &amp; ETFs</source>
        <translation>股票与 ETF</translation>
    </message>
    <message>
        <source>Term deposits</source>
        <translation>定期存款</translation>
    </message>
    <message>
        <source>The gap between the lines is your gain.</source>
        <translation>两条线之间的差距就是你的盈亏。</translation>
    </message>
    <message numerus="yes">
        <source>The price is %ld days old (%@). Month end revalues %@ with it, so update it first.</source>
        <translation>
            <numerusform>价格已过 %ld 天（%@）。月末将按此价格重估 %@，请先更新。</numerusform>
        </translation>
    </message>
    <message>
        <source>Their gains and income for %@ stay in the totals above.</source>
        <translation>其 %@ 年的损益与收入仍计入上方合计。</translation>
    </message>
    <message>
        <source>There is no price yet. Month end revalues %@ with its price, so add one first.</source>
        <translation>尚无价格。月末将按价格重估 %@，请先添加一个。</translation>
    </message>
    <message>
        <source>Update price…</source>
        <translation>更新价格…</translation>
    </message>
    <message>
        <source>Value vs cost</source>
        <translation>价值与成本</translation>
    </message>
    <message>
        <source>Valued at</source>
        <translation>估值方式</translation>
    </message>
    <message>
        <source>Valued at cost, so there is no price to keep up to date. A valuation you type is shown here for information only; the books keep cost until it is sold.</source>
        <translation>按成本估值，因此无需维护价格。你输入的估值仅在此作参考显示；在卖出前账簿保留成本。</translation>
    </message>
    <message>
        <source>Valued at cost: the books keep %@ until it is sold or matures. The price is shown for information and changes nothing, so it never warns when old.</source>
        <translation>按成本估值：在卖出或到期前账簿保留 %@。价格仅供参考、不改变任何数据，因此过期也不会提醒。</translation>
    </message>
    <message>
        <source>What you paid · no market price</source>
        <translation>所付金额 · 无市价</translation>
    </message>
    <message>
        <source>What you paid, with fees</source>
        <translation>所付金额（含费用）</translation>
    </message>
    <message>
        <source>Where held</source>
        <translation>托管处</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>你的分组</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>枚</translation>
    </message>
    <message>
        <source>face value</source>
        <translation>面值</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>仅供参考</translation>
    </message>
    <message>
        <source>gain %@</source>
        <translation>盈利 %@</translation>
    </message>
    <message>
        <source>interest so far</source>
        <translation>迄今利息</translation>
    </message>
    <message>
        <source>loss %@</source>
        <translation>亏损 %@</translation>
    </message>
    <message>
        <source>matures %@</source>
        <translation>%@ 到期</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>无价格</translation>
    </message>
    <message>
        <source>no trades yet</source>
        <translation>暂无交易</translation>
    </message>
    <message>
        <source>not booked</source>
        <translation>未入账</translation>
    </message>
    <message>
        <source>on %@ cost</source>
        <translation>成本 %@</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>盎司</translation>
    </message>
    <message>
        <source>paid %@</source>
        <translation>于 %@ 支付</translation>
    </message>
    <message>
        <source>paid at maturity</source>
        <translation>到期时支付</translation>
    </message>
    <message>
        <source>prices as of %@</source>
        <translation>价格截至 %@</translation>
    </message>
    <message>
        <source>property</source>
        <translation>处房产</translation>
    </message>
    <message>
        <source>realized</source>
        <translation>已实现</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>股</translation>
    </message>
    <message>
        <source>sold out %@</source>
        <translation>%@ 全部卖出</translation>
    </message>
    <message>
        <source>units</source>
        <translation>份</translation>
    </message>
    <message>
        <source>what you paid</source>
        <translation>所付金额</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>枚</translation>
    </message>
    <message>
        <source>share</source>
        <translation>股</translation>
    </message>
    <message>
        <source>%@ held</source>
        <translation>持有 %@</translation>
    </message>
    <message>
        <source>%@ held on %@</source>
        <translation>%@ 持有 %@</translation>
    </message>
    <message>
        <source>%@ · from Settings › Currencies</source>
        <translation>%@ · 来自 设置 › 货币</translation>
    </message>
    <message>
        <source>+ New holding…</source>
        <translation>+ 新建持仓…</translation>
    </message>
    <message>
        <source>2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split</source>
        <translation>2 拆 1 填 2；10 合 1 填 0.1</translation>
    </message>
    <message>
        <source>A split changes how many units you hold, not what they cost. No entry is posted.</source>
        <translation>拆股改变你持有的数量，而非成本。不会过账分录。</translation>
    </message>
    <message>
        <source>Add what you held</source>
        <translation>添加已持有</translation>
    </message>
    <message>
        <source>After: %@</source>
        <translation>之后：%@</translation>
    </message>
    <message>
        <source>After: %@ · average %@</source>
        <translation>之后：%@ · 均价 %@</translation>
    </message>
    <message>
        <source>After: %@ · average stays %@</source>
        <translation>之后：%@ · 均价仍为 %@</translation>
    </message>
    <message>
        <source>Already held at the start</source>
        <translation>期初已持有</translation>
    </message>
    <message>
        <source>Bought more %@</source>
        <translation>买入更多%@</translation>
    </message>
    <message>
        <source>Choose holding</source>
        <translation>选择持仓</translation>
    </message>
    <message>
        <source>Cost of %@ · %@, %@ each</source>
        <translation>%@ 的成本 · %@，每份 %@</translation>
    </message>
    <message>
        <source>Cost of what you sell</source>
        <translation>卖出部分的成本</translation>
    </message>
    <message>
        <source>Couldn’t record the sale</source>
        <translation>无法记录卖出</translation>
    </message>
    <message>
        <source>Dr %@ · Cr opening balance equity</source>
        <translation>借 %@ · 贷 期初余额调整</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Fees, added to the cost</source>
        <translation>费用（计入成本）</translation>
    </message>
    <message>
        <source>Fix the quantity</source>
        <translation>请修正数量</translation>
    </message>
    <message>
        <source>Fix the quantity to record the sale</source>
        <translation>请修正数量以记录卖出</translation>
    </message>
    <message>
        <source>Gross amount</source>
        <translation>总额</translation>
    </message>
    <message>
        <source>In %@ at %@</source>
        <translation>折合 %@，按 %@</translation>
    </message>
    <message>
        <source>In the books at</source>
        <translation>入账金额</translation>
    </message>
    <message>
        <source>More than the %@ held</source>
        <translation>超过持有的 %@</translation>
    </message>
    <message>
        <source>New units per old one</source>
        <translation>每旧份对应新份数</translation>
    </message>
    <message>
        <source>No entry: units change, cost stays</source>
        <translation>无分录：份数变化，成本不变</translation>
    </message>
    <message>
        <source>No rate for this date</source>
        <translation>此日期无汇率</translation>
    </message>
    <message>
        <source>Optional. Valued at market, it goes in at this value; the difference from what you paid is opening equity, not a gain this year.</source>
        <translation>可选。按市值估值时以此金额入账；与所付金额的差额计入期初权益，而非本年损益。</translation>
    </message>
    <message>
        <source>Other investments</source>
        <translation>其他投资</translation>
    </message>
    <message>
        <source>Paid (% of face)</source>
        <translation>支付（面值的%）</translation>
    </message>
    <message>
        <source>Paid into the bank</source>
        <translation>存入银行</translation>
    </message>
    <message>
        <source>Paid per %@</source>
        <translation>每%@支付</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>存入</translation>
    </message>
    <message>
        <source>Price (% of face)</source>
        <translation>价格（面值的%）</translation>
    </message>
    <message>
        <source>Price per %@</source>
        <translation>每%@价格</translation>
    </message>
    <message>
        <source>Proceeds · %@ × %@</source>
        <translation>所得 · %@ × %@</translation>
    </message>
    <message>
        <source>Record a split</source>
        <translation>记录拆股</translation>
    </message>
    <message>
        <source>Record sale</source>
        <translation>记录卖出</translation>
    </message>
    <message>
        <source>Record the missing buy…</source>
        <translation>记录缺失的买入…</translation>
    </message>
    <message>
        <source>Reinvested</source>
        <translation>再投资</translation>
    </message>
    <message>
        <source>Sell all %@</source>
        <translation>全部卖出 %@</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>新增份数</translation>
    </message>
    <message>
        <source>Units held</source>
        <translation>持有份数</translation>
    </message>
    <message>
        <source>What they cost stays the same; the average cost per unit changes.</source>
        <translation>成本不变；每份平均成本改变。</translation>
    </message>
    <message>
        <source>What you owned before these books began. It goes in against opening balance equity: no cash moves and no gain shows in your first month.</source>
        <translation>这些账簿开始之前你已持有的资产。以期初余额调整为对方科目入账：不涉及现金，首月也不会出现损益。</translation>
    </message>
    <message>
        <source>Worth on that date (%@)</source>
        <translation>当日价值（%@）</translation>
    </message>
    <message>
        <source>You can sell at most %@ on %@. If your broker shows more, a buy is missing: record it first, then the sale.</source>
        <translation>最多可卖出 %@（%@）。如果券商显示更多，说明缺少一笔买入：请先记录买入，再记录卖出。</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>你支付</translation>
    </message>
    <message>
        <source>average %@</source>
        <translation>均价 %@</translation>
    </message>
    <message>
        <source>average of what you paid</source>
        <translation>所付价格的平均</translation>
    </message>
    <message>
        <source>last price %@ on %@</source>
        <translation>最新价格 %@（%@）</translation>
    </message>
    <message>
        <source>less %@ fees</source>
        <translation>扣除费用 %@</translation>
    </message>
    <message>
        <source>oldest first</source>
        <translation>先进先出</translation>
    </message>
    <message>
        <source>priced in %@</source>
        <translation>以 %@ 计价</translation>
    </message>
    <message>
        <source>typed for this trade</source>
        <translation>为此交易输入</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>%/年</translation>
    </message>
    <message>
        <source>%@ use cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ 默认按成本估值（在投资设置中设定）。在卖出前成本保持为所付金额。</translation>
    </message>
    <message>
        <source>%@ use market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ 默认按市值估值（在投资设置中设定）。市值每月末重估。</translation>
    </message>
    <message>
        <source>A broker, exchange, bank, wallet or safe box</source>
        <translation>券商、交易所、银行、钱包或保险箱</translation>
    </message>
    <message>
        <source>Add holding</source>
        <translation>添加持仓</translation>
    </message>
    <message>
        <source>At maturity</source>
        <translation>到期时</translation>
    </message>
    <message>
        <source>Couldn’t save the holding</source>
        <translation>无法保存持仓</translation>
    </message>
    <message>
        <source>Edit holding · %@</source>
        <translation>编辑持仓 · %@</translation>
    </message>
    <message>
        <source>Every digit is kept: 7.125 stays 7.125.</source>
        <translation>每一位都会保留：7.125 仍为 7.125。</translation>
    </message>
    <message>
        <source>Fixed once it has trades.</source>
        <translation>有交易后不可更改。</translation>
    </message>
    <message>
        <source>Group (optional)</source>
        <translation>分组（可选）</translation>
    </message>
    <message numerus="yes">
        <source>Locked: it has %ld trades</source>
        <translation>
            <numerusform>已锁定：有 %ld 笔交易</numerusform>
        </translation>
    </message>
    <message>
        <source>Locked: it has 1 trade</source>
        <translation>已锁定：有 1 笔交易</translation>
    </message>
    <message>
        <source>Made for you the first time, under 1600 Investments.</source>
        <translation>首次会自动在 1600 交易性金融资产 下创建。</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>付息</translation>
    </message>
    <message>
        <source>Something you own that has a price or a value. Then record the buy, or the amount you already held.</source>
        <translation>你拥有的、有价格或价值的资产。然后记录买入或已持有的数量。</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>每年两次</translation>
    </message>
    <message>
        <source>e.g. Apple</source>
        <translation>例如：Apple</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message>
        <source>%ld of %ld changed</source>
        <translation>已更改 %ld / %ld</translation>
    </message>
    <message>
        <source>Ask your agent: “Update my investment prices for today.” It looks them up with its own web tools and fills them in for you to check.</source>
        <translation>让你的智能体：“更新我今天的投资价格。”它会用自己的网络工具查询并填入，供你核对。</translation>
    </message>
    <message>
        <source>Couldn’t save the prices</source>
        <translation>无法保存价格</translation>
    </message>
    <message>
        <source>It is valued at cost, so this price is shown for information and changes nothing in the books.</source>
        <translation>按成本估值，此价格仅供参考，不会改变账簿。</translation>
    </message>
    <message>
        <source>Month end revalues holdings at market with these prices.</source>
        <translation>月末将按这些价格重估按市值计价的持仓。</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>新价格</translation>
    </message>
    <message>
        <source>Not listed: 1 holding valued at cost (%@).</source>
        <translation>未列出：1 项按成本估值的持仓（%@）。</translation>
    </message>
    <message>
        <source>Prices dated</source>
        <translation>价格日期</translation>
    </message>
    <message numerus="yes">
        <source>Save %ld prices</source>
        <translation>
            <numerusform>保存 %ld 个价格</numerusform>
        </translation>
    </message>
    <message>
        <source>Save 1 price</source>
        <translation>保存 1 个价格</translation>
    </message>
    <message>
        <source>Save prices</source>
        <translation>保存价格</translation>
    </message>
    <message>
        <source>Their price changes nothing in the books; set one from the holding’s panel if you want to see it.</source>
        <translation>其价格不影响账簿；如需查看，可在持仓面板中设置。</translation>
    </message>
    <message>
        <source>Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your agent looks them up.</source>
        <translation>每项按市值估值持仓的今日价格。Kelvo 从不自动获取价格：由你输入，或由智能体查询。</translation>
    </message>
    <message>
        <source>Update price · %@</source>
        <translation>更新价格 · %@</translation>
    </message>
    <message>
        <source>%@ bought at %@</source>
        <translation>%@ 份，买入价 %@</translation>
    </message>
    <message>
        <source>1600 Investments · one account per type you use</source>
        <translation>1600 交易性金融资产 · 每种使用的类型一个账户</translation>
    </message>
    <message>
        <source>4800 Investment income · dividends, coupons, interest, staking, rent</source>
        <translation>4800 投资收入 · 股息、票息、利息、质押、租金</translation>
    </message>
    <message>
        <source>7100 Realized gains and losses · 7200 Unrealized gains and losses</source>
        <translation>7100 已实现损益 · 7200 公允价值变动损益</translation>
    </message>
    <message>
        <source>Accounts it uses</source>
        <translation>使用的账户</translation>
    </message>
    <message>
        <source>Always cost · no price</source>
        <translation>始终按成本 · 无价格</translation>
    </message>
    <message>
        <source>Average · cost %@ each</source>
        <translation>平均 · 每份成本 %@</translation>
    </message>
    <message>
        <source>Average: every unit cost the average of what you paid. Oldest first: a sale uses the earliest purchases first (FIFO).</source>
        <translation>平均：每份成本为所付价格的平均值。先进先出：卖出先使用最早的买入（FIFO）。</translation>
    </message>
    <message>
        <source>Example: %@, %@; sell %@</source>
        <translation>示例：%@，%@；卖出 %@</translation>
    </message>
    <message>
        <source>How holdings are valued in your books. Changes apply from the next revaluation; closed months stay as they were.</source>
        <translation>持仓在账簿中的估值方式。更改从下次重估起生效；已结账月份保持不变。</translation>
    </message>
    <message>
        <source>Market value: revalued at each month end, unrealized gains in 7200. Cost: kept at what you paid until sold; its price is shown for information and never warns when old. A holding can override its type.</source>
        <translation>市值：每月末重估，未实现损益计入 7200。成本：卖出前保持所付金额；价格仅供参考，过期也不提醒。单个持仓可覆盖其类型的设置。</translation>
    </message>
    <message>
        <source>then</source>
        <translation>然后</translation>
    </message>
    <message>
        <source>New holding here</source>
        <translation>在此新建持仓</translation>
    </message>
    <message>
        <source>Rename and merge</source>
        <translation>重命名并合并</translation>
    </message>
    <message>
        <source>Rename “%@”</source>
        <translation>重命名“%@”</translation>
    </message>
    <message>
        <source>Rename “%@”…</source>
        <translation>重命名“%@”…</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld holdings. You can undo it in Activity.</source>
        <translation>
            <numerusform>将在全部 %ld 项持仓上重命名。可在“活动”中撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its holding. You can undo it in Activity.</source>
        <translation>将在其持仓上重命名。可在“活动”中撤销。</translation>
    </message>
    <message>
        <source>“%@” is already used by 1 holding: the two become one.</source>
        <translation>“%@”已被 1 项持仓使用：两者将合而为一。</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>添加“%@”</translation>
    </message>
    <message>
        <source>Find or add where it’s held</source>
        <translation>查找或添加托管处</translation>
    </message>
    <message>
        <source>Holdings held at the same place group together on Investments.</source>
        <translation>托管于同一处的持仓会在“投资”中归为一组。</translation>
    </message>
    <message>
        <source>No groups yet. Type a name, e.g. Company treasury.</source>
        <translation>暂无分组。输入名称，例如 公司资金。</translation>
    </message>
    <message>
        <source>Nothing yet. Type a broker, bank or wallet to add it.</source>
        <translation>暂无。输入券商、银行或钱包即可添加。</translation>
    </message>
    <message>
        <source>+ Cash</source>
        <translation>+ 现金</translation>
    </message>
    <message>
        <source>+ Investments at market</source>
        <translation>+ 按市值计的投资</translation>
    </message>
    <message>
        <source>A buyer’s offer, your last funding round, or any figure you trust.</source>
        <translation>买方报价、最近一轮融资，或你信任的任何数字。</translation>
    </message>
    <message>
        <source>Add cash and take off what the company owes (what an owner would get)</source>
        <translation>加上现金并扣除公司欠款（所有者可得）</translation>
    </message>
    <message>
        <source>Add investments at market value (those at cost count at what you paid)</source>
        <translation>按市值加入投资（按成本估值的按所付金额计）</translation>
    </message>
    <message>
        <source>Based on</source>
        <translation>依据</translation>
    </message>
    <message>
        <source>Only shown to you. It doesn’t change your books, reports or tax.</source>
        <translation>仅你可见。不会改变你的账簿、报表或税务。</translation>
    </message>
    <message>
        <source>Remove formula</source>
        <translation>移除公式</translation>
    </message>
    <message>
        <source>SaaS often 3–8× ARR; services 1–2× revenue.</source>
        <translation>SaaS 常为年度经常性收入的 3–8 倍；服务业为收入的 1–2 倍。</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>倍数</translation>
    </message>
    <message>
        <source>What the business is worth by your own rule: the way a buyer, an investor or you would count it. Shown on Overview.</source>
        <translation>按你自己的规则计算的企业价值：如买方、投资者或你自己那样计算。显示在概览中。</translation>
    </message>
    <message>
        <source>e.g. a buyer’s offer or your last round</source>
        <translation>例如：买方报价或最近一轮融资</translation>
    </message>
    <message>
        <source>− What the company owes</source>
        <translation>− 公司欠款</translation>
    </message>
    <message>
        <source>A fixed amount</source>
        <translation>固定金额</translation>
    </message>
    <message>
        <source>ARR (MRR × 12)</source>
        <translation>年度经常性收入（月度经常性收入 × 12）</translation>
    </message>
    <message>
        <source>Profit, last 12 months</source>
        <translation>利润（近 12 个月）</translation>
    </message>
    <message>
        <source>Revenue, last 12 months</source>
        <translation>收入（近 12 个月）</translation>
    </message>
    <message>
        <source>%@ next</source>
        <translation>下一张 %@</translation>
    </message>
    <message>
        <source>A brand of %@. Only what you fill in here prints; the tax ID can come from Business.</source>
        <translation>%@ 的品牌。只打印你在这里填写的内容；税号可以取自“企业”。</translation>
    </message>
    <message>
        <source>Add brand</source>
        <translation>添加品牌</translation>
    </message>
    <message>
        <source>Add details for another currency</source>
        <translation>添加其他币种的信息</translation>
    </message>
    <message>
        <source>Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always shows your workspace.</source>
        <translation>任意形状，打印在该品牌的发票上。品牌没有应用图标：侧边栏始终显示你的工作区。</translation>
    </message>
    <message>
        <source>Brand colour · accents and the Bold band</source>
        <translation>品牌颜色 · 强调色和“醒目”色带</translation>
    </message>
    <message>
        <source>Couldn’t delete the brand</source>
        <translation>无法删除品牌</translation>
    </message>
    <message>
        <source>Couldn’t save the brand</source>
        <translation>无法保存品牌</translation>
    </message>
    <message>
        <source>Delete brand</source>
        <translation>删除品牌</translation>
    </message>
    <message>
        <source>Delete brand…</source>
        <translation>删除品牌…</translation>
    </message>
    <message>
        <source>Deleting a brand moves its invoices to %@. Their numbers stay.</source>
        <translation>删除品牌会把其发票移到 %@ 名下。发票编号保持不变。</translation>
    </message>
    <message>
        <source>Design, layout and titles</source>
        <translation>设计、版式和标题</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash.</source>
        <translation>每个品牌各自为发票编号，因此 DPS-0012 和 FIT-0004 永远不会冲突。</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices.</source>
        <translation>每个品牌各自为发票编号。</translation>
    </message>
    <message>
        <source>Edit in Business</source>
        <translation>在“企业”中编辑</translation>
    </message>
    <message>
        <source>Exactly what prints at the top of this brand’s invoices. To name the company behind it, add that to the footer note.</source>
        <translation>这正是该品牌发票顶部打印的内容。要写明背后的公司，请把它加到页脚备注中。</translation>
    </message>
    <message>
        <source>For a separate account</source>
        <translation>用于单独的账户</translation>
    </message>
    <message>
        <source>Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the company’s tax ID prints too.</source>
        <translation>发票显示品牌自己的名称、标志和联系方式。每个品牌可选择是否同时打印公司的税号。</translation>
    </message>
    <message>
        <source>It has no invoices yet.</source>
        <translation>它还没有发票。</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.</source>
        <translation>
            <numerusform>它的 %ld 张发票将移到 %@ 名下并保留编号。你可以在“活动”中撤销。</numerusform>
        </translation>
    </message>
    <message>
        <source>Its invoice moves to %@ and keeps its number. You can undo this in Activity.</source>
        <translation>它的发票将移到 %@ 名下并保留编号。你可以在“活动”中撤销。</translation>
    </message>
    <message>
        <source>Its own bank details</source>
        <translation>使用自己的银行信息</translation>
    </message>
    <message>
        <source>Main · from Business</source>
        <translation>主品牌 · 来自“企业”</translation>
    </message>
    <message>
        <source>New brand</source>
        <translation>新品牌</translation>
    </message>
    <message>
        <source>New invoices take the customer’s last brand, otherwise %@, your main brand.</source>
        <translation>新发票沿用该客户上一次的品牌，否则使用你的主品牌 %@。</translation>
    </message>
    <message>
        <source>Next invoice: %@</source>
        <translation>下一张发票：%@</translation>
    </message>
    <message>
        <source>No bank details yet</source>
        <translation>尚无银行信息</translation>
    </message>
    <message>
        <source>Off leaves them off this brand’s invoices. Most countries expect them on invoices that charge tax.</source>
        <translation>关闭后，该品牌的发票上不打印这些号码。大多数国家要求含税发票上注明。</translation>
    </message>
    <message>
        <source>One company, several brands</source>
        <translation>一家公司，多个品牌</translation>
    </message>
    <message>
        <source>Optional, e.g. the shop or studio</source>
        <translation>可选，例如门店或工作室</translation>
    </message>
    <message>
        <source>Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep the brand of what they come from.</source>
        <translation>在每张发票上选择品牌。报价单、贷项通知单和定期发票沿用其来源的品牌。</translation>
    </message>
    <message>
        <source>Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill in prints; nothing is taken from Business.</source>
        <translation>打印在该品牌的发票上，位于客户旁边或页脚。只打印你填写的内容；不会从“企业”中取用任何信息。</translation>
    </message>
    <message>
        <source>Products or services you sell under their own name. Each brand has its own logo, invoice design, numbers and bank details; the company behind them stays the same.</source>
        <translation>以独立名称销售的产品或服务。每个品牌有自己的标志、发票设计、编号和银行信息；背后的公司不变。</translation>
    </message>
    <message>
        <source>Same as %@</source>
        <translation>与 %@ 相同</translation>
    </message>
    <message>
        <source>Save first, then design</source>
        <translation>先保存，再设计</translation>
    </message>
    <message>
        <source>Show the company’s tax ID and registration number</source>
        <translation>显示公司的税号和注册号</translation>
    </message>
    <message>
        <source>The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own workspace.</source>
        <translation>发票列表可以按品牌筛选。若要单独编制利润表，请把该品牌放在独立的工作区中。</translation>
    </message>
    <message>
        <source>e.g. FIT-</source>
        <translation>例如：FIT-</translation>
    </message>
    <message>
        <source>e.g. fitstudio.example</source>
        <translation>例如：fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. hello@fitstudio.example</source>
        <translation>例如：hello@fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. Fit Studio</source>
        <translation>例如：Fit 工作室</translation>
    </message>
    <message>
        <source>same bank as %@</source>
        <translation>与 %@ 同一银行</translation>
    </message>
    <message>
        <source>%@ is in a closed period.</source>
        <translation>%@ 处于已结账期间。</translation>
    </message>
    <message>
        <source>%@ is in a closed period. Pick a later date, or reopen the books.</source>
        <translation>%@ 处于已结账期间。请选择更晚的日期，或重新打开账簿。</translation>
    </message>
    <message>
        <source>%@ · skipped</source>
        <translation>%@ · 已跳过</translation>
    </message>
    <message numerus="yes">
        <source>%ld columns</source>
        <translation>
            <numerusform>%ld 列</numerusform>
        </translation>
    </message>
    <message>
        <source>A CSV from your broker or exchange. Tell Kelvo what each column means once; it remembers for files that look the same.</source>
        <translation>来自券商或交易所的 CSV。告诉 Kelvo 一次每列的含义，之后格式相同的文件它都会记住。</translation>
    </message>
    <message>
        <source>A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell more than was held waits for you: add the missing buy first, then import again.</source>
        <translation>账簿中已有的行（相同持仓、日期、类型和数量）会被跳过。卖出超过持有量的行会等你处理：先补录缺少的买入，再重新导入。</translation>
    </message>
    <message>
        <source>Already in the books</source>
        <translation>账簿中已有</translation>
    </message>
    <message>
        <source>Buy %@ at %@</source>
        <translation>以 %2$@ 买入 %1$@</translation>
    </message>
    <message>
        <source>Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange</source>
        <translation>选择从券商或交易所下载的交易或活动文件（CSV 或 Excel）</translation>
    </message>
    <message>
        <source>Couldn’t import the trades</source>
        <translation>无法导入交易</translation>
    </message>
    <message>
        <source>Each row becomes a trade with its own entry, in date order. Nothing is posted until you import; undo it all from Activity.</source>
        <translation>每一行按日期顺序成为一笔带有自己分录的交易。导入前不会记账；可在“活动”中全部撤销。</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>第一行</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld trades</source>
        <translation>
            <numerusform>导入 %ld 笔交易</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 trade</source>
        <translation>导入 1 笔交易</translation>
    </message>
    <message>
        <source>In %@, but %@ is in %@.</source>
        <translation>币种为 %@，但 %@ 的币种是 %@。</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>文件中</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download your trades from the broker as one of those and try again.</source>
        <translation>Kelvo 可读取 CSV 和 Excel 文件。请从券商以其中一种格式下载交易后重试。</translation>
    </message>
    <message>
        <source>Means</source>
        <translation>含义</translation>
    </message>
    <message>
        <source>Money moved through</source>
        <translation>资金经由</translation>
    </message>
    <message>
        <source>More than the %@ held then. Is a buy missing from the file?</source>
        <translation>超过当时持有的 %@。文件中是否缺少一笔买入？</translation>
    </message>
    <message>
        <source>Needs a %@ rate on %@: add it in Settings → Currencies.</source>
        <translation>需要 %@ 在 %@ 的汇率：请在“设置 → 货币”中添加。</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>需要查看</translation>
    </message>
    <message>
        <source>New holdings</source>
        <translation>新持仓</translation>
    </message>
    <message>
        <source>New holdings are</source>
        <translation>新持仓类型</translation>
    </message>
    <message>
        <source>New · %@</source>
        <translation>新 · %@</translation>
    </message>
    <message>
        <source>Review trades</source>
        <translation>检查交易</translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above.</source>
        <translation>已持有代码的行会并入该持仓；新代码会成为上方所选类型的新持仓。</translation>
    </message>
    <message numerus="yes">
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. %ld rows aren’t trades (totals or notes) and are left out.</source>
        <translation>
            <numerusform>已持有代码的行会并入该持仓；新代码会成为上方所选类型的新持仓。%ld 行不是交易（合计或备注），已排除。</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. 1 row isn’t a trade (a total or a note) and is left out.</source>
        <translation>已持有代码的行会并入该持仓；新代码会成为上方所选类型的新持仓。1 行不是交易（合计或备注），已排除。</translation>
    </message>
    <message>
        <source>Same layout as last time</source>
        <translation>与上次相同的格式</translation>
    </message>
    <message>
        <source>Sell %@ at %@</source>
        <translation>以 %2$@ 卖出 %1$@</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>交易</translation>
    </message>
    <message>
        <source>What each column means</source>
        <translation>每列的含义</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>资产负债表</translation>
    </message>
    <message>
        <source>Cash Flow Statement</source>
        <translation>现金流量表</translation>
    </message>
    <message>
        <source>Payables Aging</source>
        <translation>应付账款账龄表</translation>
    </message>
    <message>
        <source>Profit and Loss</source>
        <translation>利润表</translation>
    </message>
    <message>
        <source>Realized Gains and Investment Income</source>
        <translation>已实现损益与投资收入</translation>
    </message>
    <message>
        <source>Receivables Aging</source>
        <translation>应收账款账龄表</translation>
    </message>
    <message>
        <source>Trial Balance</source>
        <translation>试算平衡表</translation>
    </message>
    <message>
        <source>%ld × %ld px</source>
        <translation>%ld × %ld 像素</translation>
    </message>
    <message>
        <source>Adjust logo</source>
        <translation>调整标志</translation>
    </message>
    <message>
        <source>Adjust…</source>
        <translation>调整…</translation>
    </message>
    <message>
        <source>An icon from an earlier version of Kelvo. Replace it with an image of your logo.</source>
        <translation>这是旧版 Kelvo 的图标。请用你的标志图片替换它。</translation>
    </message>
    <message>
        <source>App icon from your logo</source>
        <translation>用标志制作应用图标</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Choose square…</source>
        <translation>选择正方形…</translation>
    </message>
    <message>
        <source>Click or drop a logo</source>
        <translation>点按或拖入标志</translation>
    </message>
    <message>
        <source>Crop away empty space and place your logo. The original is kept, so you can change this any time.</source>
        <translation>裁去空白并摆放你的标志。原图会保留，你可以随时更改。</translation>
    </message>
    <message>
        <source>Drag the square onto the part of your logo that should be the icon, usually the mark.</source>
        <translation>把正方形拖到标志中要作为图标的部分，通常是图形标记。</translation>
    </message>
    <message>
        <source>Drop a picture file of your logo here.</source>
        <translation>请把标志的图片文件拖到这里。</translation>
    </message>
    <message>
        <source>Icon &amp; colour</source>
        <translation>图标和颜色</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>No logo yet: invoices print “%@” as text.</source>
        <translation>还没有标志：发票会以文字打印“%@”。</translation>
    </message>
    <message>
        <source>PNG, SVG or JPG · any shape</source>
        <translation>PNG、SVG 或 JPG · 任意形状</translation>
    </message>
    <message>
        <source>Remove white</source>
        <translation>去除白色</translation>
    </message>
    <message>
        <source>Replace the logo</source>
        <translation>替换标志</translation>
    </message>
    <message>
        <source>Replace with an image…</source>
        <translation>替换为图片…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>替换…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Space around the logo · %ld%%</source>
        <translation>标志四周留白 · %ld%%</translation>
    </message>
    <message>
        <source>Space around the logo · %@</source>
        <translation>标志四周留白 · %@</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Square of the logo</source>
        <translation>从标志裁出正方形</translation>
    </message>
    <message>
        <source>This file couldn’t be opened.</source>
        <translation>无法打开此文件。</translation>
    </message>
    <message>
        <source>This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.</source>
        <translation>此文件不是可读取的图片。请选择标志的 PNG、JPG 或 SVG。</translation>
    </message>
    <message>
        <source>This picture couldn’t be turned into a logo. Try a PNG or JPG of it.</source>
        <translation>无法将此图片制作成标志。请试试它的 PNG 或 JPG 版本。</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.</source>
        <translation>此图片过大。请选择小于 25 MB、每边不超过 12,000 像素的文件。</translation>
    </message>
    <message>
        <source>Tile background</source>
        <translation>图块背景</translation>
    </message>
    <message>
        <source>Trim empty space</source>
        <translation>裁去空白</translation>
    </message>
    <message>
        <source>Use as app icon</source>
        <translation>用作应用图标</translation>
    </message>
    <message>
        <source>Use the whole logo</source>
        <translation>使用完整标志</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽幅</translation>
    </message>
    <message>
        <source>Your logo is square, so it is the app icon unless you cut a square from it. To use an icon and colour instead, remove the logo.</source>
        <translation>你的标志是正方形，因此除非你从中裁出正方形，它就是应用图标。若要使用图标和颜色，请移除标志。</translation>
    </message>
    <message>
        <source>Free [shape]</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>%@ · main brand</source>
        <translation>%@ · 主品牌</translation>
    </message>
    <message>
        <source>Accents, the Bold band and the totals. Text on a light colour prints dark by itself.</source>
        <translation>用于强调色、醒目模板的色带和合计。浅色上的文字会自动以深色打印。</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print as one small line at the bottom of every page.</source>
        <translation>地址、电话、电子邮件和税号以一行小字打印在每页底部。</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print under “From”, beside the customer.</source>
        <translation>地址、电话、电子邮件和税号打印在客户旁边的“发件方”下方。</translation>
    </message>
    <message>
        <source>Always on when there’s no logo.</source>
        <translation>没有标志时始终开启。</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is square.</source>
        <translation>“自动”会识别形状：此标志为方形。</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is wide.</source>
        <translation>“自动”会识别形状：此标志为宽幅。</translation>
    </message>
    <message>
        <source>Beside customer</source>
        <translation>客户旁边</translation>
    </message>
    <message>
        <source>Brand identity</source>
        <translation>品牌形象设计</translation>
    </message>
    <message>
        <source>Change the logo in Brands</source>
        <translation>在“品牌”中更换标志</translation>
    </message>
    <message>
        <source>Change the logo in Business</source>
        <translation>在“企业”中更换标志</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>单独一列</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Design hours · website</source>
        <translation>设计工时 · 网站</translation>
    </message>
    <message>
        <source>Design work</source>
        <translation>设计工作</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>折扣</translation>
    </message>
    <message>
        <source>Document titles</source>
        <translation>单据标题</translation>
    </message>
    <message>
        <source>Each invoice follows its own language. A fixed style would write every invoice of %@ that way, whatever its language.</source>
        <translation>每张发票都遵循各自的语言。固定样式会让 %@ 的每张发票都这样书写，无论其语言如何。</translation>
    </message>
    <message>
        <source>Fits long names, addresses and many lines.</source>
        <translation>适合较长的名称、地址和较多的行。</translation>
    </message>
    <message>
        <source>Follow the language</source>
        <translation>跟随语言</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>From your logo</source>
        <translation>来自你的标志</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Hosting · 1 year</source>
        <translation>主机托管 · 1 年</translation>
    </message>
    <message>
        <source>How amounts are written on this brand’s invoices. By default they follow each invoice’s language.</source>
        <translation>此品牌发票上金额的书写方式。默认跟随每张发票的语言。</translation>
    </message>
    <message>
        <source>How invoices from %@ look. Each brand can have its own.</source>
        <translation>%@ 的发票外观。每个品牌都可以有自己的外观。</translation>
    </message>
    <message>
        <source>Kelvo default</source>
        <translation>Kelvo 默认</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>No logo yet. Invoices print the name.</source>
        <translation>还没有标志。发票会打印名称。</translation>
    </message>
    <message>
        <source>No logo, only an icon. Auto prints the name; Square prints the icon.</source>
        <translation>没有标志，只有图标。“自动”打印名称；“方形”打印图标。</translation>
    </message>
    <message>
        <source>Off because the logo already shows the name.</source>
        <translation>已关闭，因为标志已显示名称。</translation>
    </message>
    <message>
        <source>On invoices</source>
        <translation>发票上</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email.</source>
        <translation>打印在每张发票底部的分隔线上方。留空则打印附有你电子邮件的致谢语。</translation>
    </message>
    <message>
        <source>Product photo session</source>
        <translation>产品摄影</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Sample customer</source>
        <translation>示例客户</translation>
    </message>
    <message>
        <source>Sample invoice</source>
        <translation>示例发票</translation>
    </message>
    <message>
        <source>Sample invoice · A4</source>
        <translation>示例发票 · A4</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Show the brand name next to the logo</source>
        <translation>在标志旁显示品牌名称</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>The app’s own screens keep Settings › Language &amp; region › Numbers.</source>
        <translation>应用本身的界面遵循 设置 › 语言与地区 › 数字。</translation>
    </message>
    <message>
        <source>This style writes every invoice of %@ that way, whatever its language.</source>
        <translation>此样式会让 %@ 的每张发票都这样书写，无论其语言如何。</translation>
    </message>
    <message>
        <source>Turn off when your logo already spells the name.</source>
        <translation>如果你的标志已包含名称，请关闭。</translation>
    </message>
    <message>
        <source>Under line</source>
        <translation>行下方</translation>
    </message>
    <message>
        <source>What each document is called in this language. The preview prints in it too. Leave empty for Kelvo’s word.</source>
        <translation>每种单据在此语言中的名称。预览也以此语言打印。留空则使用 Kelvo 的用词。</translation>
    </message>
    <message>
        <source>e.g. Thank you for your business.</source>
        <translation>例如：感谢您的惠顾。</translation>
    </message>
    <message numerus="yes">
        <source>hrs</source>
        <translation>
            <numerusform>小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sessions</source>
        <translation>
            <numerusform>次</numerusform>
        </translation>
    </message>
    <message>
        <source>· change in Text</source>
        <translation>· 在“文本”中更改</translation>
    </message>
    <message>
        <source>“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that title. Many businesses choose “Invoice” so customers don’t mix the two up.</source>
        <translation>“Faktur Pajak”是通过 e-Faktur 开具的官方税务发票，Kelvo 从不打印该标题。许多企业选择“Invoice”，以免客户混淆两者。</translation>
    </message>
    <message>
        <source>Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and a gain of %@.</source>
        <translation>成本方法：平均（来自投资设置）。若按最早的在前，成本为 %@，盈亏为 %@。</translation>
    </message>
    <message>
        <source>Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a gain of %@.</source>
        <translation>成本方法：最早的在前（来自投资设置）。若按平均，成本为 %@，盈亏为 %@。</translation>
    </message>
    <message>
        <source>Differs from the account balance by %@</source>
        <translation>与账户余额相差 %@</translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation>持仓</translation>
    </message>
    <message>
        <source>Its balance moves only through trades and month-end revaluation on Investments.</source>
        <translation>其余额只会随投资中的交易和月末重估而变动。</translation>
    </message>
    <message>
        <source>Matches the account balance</source>
        <translation>与账户余额一致</translation>
    </message>
    <message>
        <source>Open on Investments</source>
        <translation>在投资中打开</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>No logo yet? Pick an icon and a color. You can upload an image anytime.</source>
        <translation>还没有标志？选一个图标和颜色。你随时可以上传图片。</translation>
    </message>
    <message>
        <source>PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too.</source>
        <translation>PNG、JPG 或 SVG，方形效果最佳。显示在侧边栏、发票和报表上。也可以把文件拖到这里。</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>上传图片</translation>
    </message>
    <message>
        <source>%@ uses cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ 默认按成本估值（在投资设置中设定）。在卖出前成本保持为所付金额。</translation>
    </message>
    <message>
        <source>%@ uses market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ 默认按市值估值（在投资设置中设定）。市值每月末重估。</translation>
    </message>
    <message>
        <source>Boxed, amount in words</source>
        <translation>带框，金额大写</translation>
    </message>
    <message>
        <source>Brand colour band</source>
        <translation>品牌色横条</translation>
    </message>
    <message>
        <source>Compact, many lines</source>
        <translation>紧凑，容纳多行</translation>
    </message>
    <message>
        <source>Ruled and neutral</source>
        <translation>带线条，中性</translation>
    </message>
    <message>
        <source>Serif, lots of space</source>
        <translation>衬线字体，留白充足</translation>
    </message>
    <message>
        <source>%@ is reading the report…</source>
        <translation>%@ 正在阅读报表…</translation>
    </message>
    <message>
        <source>Analysis [report]</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Chat [report]</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Get a plain-language read of this report</source>
        <translation>用通俗的语言解读这份报表</translation>
    </message>
    <message>
        <source>Include in export</source>
        <translation>包含在导出中</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>重新生成</translation>
    </message>
    <message>
        <source>Replaces this analysis, including your edits</source>
        <translation>替换此分析，包括你的修改</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>What changed, what to watch and what to do next. You can edit it, and include it in the PDF.</source>
        <translation>有哪些变化、需要关注什么、下一步做什么。你可以编辑它，并将其包含在 PDF 中。</translation>
    </message>
    <message>
        <source>What’s sent</source>
        <translation>发送的内容</translation>
    </message>
    <message>
        <source>Any other MCP app</source>
        <translation>任何其他 MCP 应用</translation>
    </message>
    <message>
        <source>Connect an app</source>
        <translation>连接应用</translation>
    </message>
    <message>
        <source>Connect once: agents reach every workspace in your list, so switching books never needs a reconnect. Each app can have full access, read only, or be off.</source>
        <translation>只需连接一次：智能体可访问你列表中的每个工作区，因此切换账簿无需重新连接。每个应用可以拥有完全访问、只读或关闭。</translation>
    </message>
    <message>
        <source>Hidden from agents</source>
        <translation>对智能体隐藏</translation>
    </message>
    <message>
        <source>Hide setup</source>
        <translation>隐藏设置</translation>
    </message>
    <message>
        <source>Lines in these accounts show only totals to agents</source>
        <translation>这些账户的明细行对智能体只显示合计</translation>
    </message>
    <message>
        <source>No app has connected yet. Use “Connect an app”, then ask it something about your books.</source>
        <translation>还没有应用连接。使用“连接应用”，然后问它一些关于你账簿的问题。</translation>
    </message>
    <message>
        <source>Compare: [report]</source>
        <translation>比较：</translation>
    </message>
    <message>
        <source>Like-for-like dates: a period still running is compared with the same number of days.</source>
        <translation>同口径日期：尚未结束的期间按相同天数进行比较。</translation>
    </message>
    <message>
        <source>Don’t import</source>
        <translation>不导入</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>应付账款</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>应收账款</translation>
    </message>
    <message>
        <source>Accrued expenses</source>
        <translation>应计费用</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>累计折旧</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>银行手续费</translation>
    </message>
    <message>
        <source>Cash on hand</source>
        <translation>库存现金</translation>
    </message>
    <message>
        <source>Client work</source>
        <translation>劳务收入</translation>
    </message>
    <message>
        <source>Contractors</source>
        <translation>外包费用</translation>
    </message>
    <message>
        <source>Cost of goods sold</source>
        <translation>主营业务成本</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>信用卡</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>流动资产</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>流动负债</translation>
    </message>
    <message>
        <source>Customer deposits</source>
        <translation>预收账款</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>折旧费用</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>免税</translation>
    </message>
    <message>
        <source>Exempt or zero-rated</source>
        <translation>免税或零税率</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>固定资产</translation>
    </message>
    <message>
        <source>Foreign exchange gain/loss</source>
        <translation>汇兑损益</translation>
    </message>
    <message>
        <source>Home office</source>
        <translation>家庭办公</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>存货</translation>
    </message>
    <message>
        <source>Learning &amp; books</source>
        <translation>培训与图书</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>市场营销</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>其他费用</translation>
    </message>
    <message>
        <source>Owner’s Equity</source>
        <translation>实收资本</translation>
    </message>
    <message>
        <source>Owner’s drawings</source>
        <translation>业主提款</translation>
    </message>
    <message>
        <source>Payment processing fees</source>
        <translation>支付手续费</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>工资薪金</translation>
    </message>
    <message>
        <source>Prepaid expenses</source>
        <translation>预付费用</translation>
    </message>
    <message>
        <source>Product sales</source>
        <translation>商品销售收入</translation>
    </message>
    <message>
        <source>Professional fees</source>
        <translation>专业服务费</translation>
    </message>
    <message>
        <source>Rent &amp; office</source>
        <translation>租金与办公</translation>
    </message>
    <message>
        <source>Rent &amp; storage</source>
        <translation>租金与仓储</translation>
    </message>
    <message>
        <source>Retained Earnings</source>
        <translation>未分配利润</translation>
    </message>
    <message>
        <source>Sales tax payable</source>
        <translation>应交销售税</translation>
    </message>
    <message>
        <source>Shipping &amp; fulfilment</source>
        <translation>物流与履约</translation>
    </message>
    <message>
        <source>Shipping charged</source>
        <translation>运费收入</translation>
    </message>
    <message>
        <source>Software &amp; subscriptions</source>
        <translation>软件与订阅</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>差旅费</translation>
    </message>
    <message>
        <source>VAT on purchases</source>
        <translation>进项税额</translation>
    </message>
    <message>
        <source>VAT on sales</source>
        <translation>销项税额</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>应交增值税</translation>
    </message>
    <message>
        <source>%@ has credit notes. Void them first.</source>
        <translation>%@ 已有贷项通知单。请先作废它们。</translation>
    </message>
    <message>
        <source>%@ has payments. Credit it instead, or remove its payments first.</source>
        <translation>%@ 已有付款。请改为开具贷项，或先移除其付款。</translation>
    </message>
    <message>
        <source>%@ is issued, so it can’t be changed. Void it and draft a new one.</source>
        <translation>%@ 已开具，无法更改。请作废后起草一份新的。</translation>
    </message>
    <message>
        <source>%@ is posted. Move it to another account or void it and record a new one; you can also edit it in Transactions.</source>
        <translation>%@ 已过账。请将其移到其他科目，或作废后重新记录；也可以在交易中编辑它。</translation>
    </message>
    <message>
        <source>%@ is turned off for these books. You can turn it on in Settings → AI agents.</source>
        <translation>%@ 已对这套账簿关闭。你可以在设置 → AI 智能体中开启。</translation>
    </message>
    <message>
        <source>%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.</source>
        <translation>%@ 不能更改账簿的这一部分。你可以在设置 → AI 智能体中允许。</translation>
    </message>
    <message>
        <source>%@ isn’t issued. Delete the draft instead.</source>
        <translation>%@ 尚未开具。请改为删除草稿。</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>附加文件</translation>
    </message>
    <message>
        <source>Create a workspace</source>
        <translation>创建工作区</translation>
    </message>
    <message>
        <source>Credit an invoice or bill</source>
        <translation>为发票或供应商账单开具贷项</translation>
    </message>
    <message>
        <source>Delete a brand</source>
        <translation>删除品牌</translation>
    </message>
    <message>
        <source>Delete a draft entry</source>
        <translation>删除草稿分录</translation>
    </message>
    <message>
        <source>Delete a draft invoice or bill</source>
        <translation>删除草稿发票或供应商账单</translation>
    </message>
    <message>
        <source>Draft a journal entry</source>
        <translation>起草日记账分录</translation>
    </message>
    <message>
        <source>Draft an invoice or bill</source>
        <translation>起草发票或供应商账单</translation>
    </message>
    <message>
        <source>Edit a draft entry</source>
        <translation>编辑草稿分录</translation>
    </message>
    <message>
        <source>Edit a draft invoice or bill</source>
        <translation>编辑草稿发票或供应商账单</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>File a tax return</source>
        <translation>提交纳税申报</translation>
    </message>
    <message>
        <source>Invoice a sale</source>
        <translation>为销售开具发票</translation>
    </message>
    <message>
        <source>Issue an invoice or bill</source>
        <translation>开具发票或供应商账单</translation>
    </message>
    <message>
        <source>List accounts</source>
        <translation>列出科目</translation>
    </message>
    <message>
        <source>List brands</source>
        <translation>列出品牌</translation>
    </message>
    <message>
        <source>List contacts</source>
        <translation>列出联系人</translation>
    </message>
    <message>
        <source>List holdings</source>
        <translation>列出持仓</translation>
    </message>
    <message>
        <source>List import rules</source>
        <translation>列出导入规则</translation>
    </message>
    <message>
        <source>List invoices and bills</source>
        <translation>列出发票和供应商账单</translation>
    </message>
    <message>
        <source>List recent changes</source>
        <translation>列出最近的更改</translation>
    </message>
    <message>
        <source>List recurring items</source>
        <translation>列出定期项目</translation>
    </message>
    <message>
        <source>List requests</source>
        <translation>列出请求</translation>
    </message>
    <message>
        <source>List what’s coming up</source>
        <translation>列出即将到来的事项</translation>
    </message>
    <message>
        <source>List workspaces</source>
        <translation>列出工作区</translation>
    </message>
    <message>
        <source>The tool’s reason, in English:</source>
        <translation>工具给出的原因（英文）：</translation>
    </message>
    <message>
        <source>Pay a tax return</source>
        <translation>缴纳纳税申报</translation>
    </message>
    <message>
        <source>Post an entry</source>
        <translation>过账分录</translation>
    </message>
    <message>
        <source>Propose a setup</source>
        <translation>提议设置</translation>
    </message>
    <message>
        <source>Read a reconciliation</source>
        <translation>读取对账</translation>
    </message>
    <message>
        <source>Read an account’s ledger</source>
        <translation>读取科目明细账</translation>
    </message>
    <message>
        <source>Read goals and budgets</source>
        <translation>读取目标和预算</translation>
    </message>
    <message>
        <source>Read tax returns</source>
        <translation>读取纳税申报</translation>
    </message>
    <message>
        <source>Read the setup</source>
        <translation>读取设置</translation>
    </message>
    <message>
        <source>Read the tax summary</source>
        <translation>读取税务摘要</translation>
    </message>
    <message>
        <source>Recategorize an entry</source>
        <translation>重新分类分录</translation>
    </message>
    <message>
        <source>Reconcile an account</source>
        <translation>核对账户</translation>
    </message>
    <message>
        <source>Record a payment</source>
        <translation>记录收付款</translation>
    </message>
    <message>
        <source>Record a refund</source>
        <translation>记录退款</translation>
    </message>
    <message>
        <source>Record a trade</source>
        <translation>记录交易</translation>
    </message>
    <message>
        <source>Record journal entries</source>
        <translation>记录日记账分录</translation>
    </message>
    <message>
        <source>Record transactions</source>
        <translation>记录交易</translation>
    </message>
    <message>
        <source>Remove a payment</source>
        <translation>移除付款</translation>
    </message>
    <message>
        <source>Rename a holding</source>
        <translation>重命名持仓</translation>
    </message>
    <message>
        <source>Rename an account group</source>
        <translation>重命名科目组</translation>
    </message>
    <message>
        <source>Revalue holdings</source>
        <translation>重估持仓</translation>
    </message>
    <message>
        <source>Run a report</source>
        <translation>运行报表</translation>
    </message>
    <message>
        <source>Save a brand</source>
        <translation>保存品牌</translation>
    </message>
    <message>
        <source>Save a budget</source>
        <translation>保存预算</translation>
    </message>
    <message>
        <source>Save a contact</source>
        <translation>保存联系人</translation>
    </message>
    <message>
        <source>Save a goal</source>
        <translation>保存目标</translation>
    </message>
    <message>
        <source>Save a holding</source>
        <translation>保存持仓</translation>
    </message>
    <message>
        <source>Save a recurring item</source>
        <translation>保存定期项目</translation>
    </message>
    <message>
        <source>Save a scenario</source>
        <translation>保存情景</translation>
    </message>
    <message>
        <source>Save an account</source>
        <translation>保存科目</translation>
    </message>
    <message>
        <source>Save an import rule</source>
        <translation>保存导入规则</translation>
    </message>
    <message>
        <source>Search entries</source>
        <translation>搜索分录</translation>
    </message>
    <message>
        <source>Set an exchange rate</source>
        <translation>设置汇率</translation>
    </message>
    <message>
        <source>Set prices</source>
        <translation>设置价格</translation>
    </message>
    <message>
        <source>That change is no longer waiting.</source>
        <translation>该更改已不再等待。</translation>
    </message>
    <message>
        <source>The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make this change.</source>
        <translation>聊天处于仅提问模式，只能读取账簿，不能更改。请切换模式以允许它进行此更改。</translation>
    </message>
    <message>
        <source>The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again.</source>
        <translation>无法读取此更改保存的请求，因此未执行。请拒绝它并重新请求。</translation>
    </message>
    <message>
        <source>There’s no %@ exchange rate. Add one in Settings → Currencies.</source>
        <translation>没有 %@ 的汇率。请在设置 → 货币中添加。</translation>
    </message>
    <message>
        <source>Update a quote</source>
        <translation>更新报价单</translation>
    </message>
    <message>
        <source>Update the setup</source>
        <translation>更新设置</translation>
    </message>
    <message>
        <source>Void an entry</source>
        <translation>作废分录</translation>
    </message>
    <message>
        <source>Void an invoice or bill</source>
        <translation>作废发票或供应商账单</translation>
    </message>
    <message>
        <source>Workspace file · %@</source>
        <translation>工作区文件 · %@</translation>
    </message>
    <message>
        <source>%@m %@s</source>
        <translation>%@分%@秒</translation>
    </message>
    <message>
        <source>%@s</source>
        <translation>%@秒</translation>
    </message>
    <message>
        <source>Issue %@</source>
        <translation>开具 %@</translation>
    </message>
    <message>
        <source>Make a paid invoice for %@ and void the sale</source>
        <translation>为 %@ 开具已付发票并作废该销售</translation>
    </message>
    <message>
        <source>Post %@</source>
        <translation>过账 %@</translation>
    </message>
    <message>
        <source>Record the payment of %@ in full</source>
        <translation>全额记录 %@ 的付款</translation>
    </message>
    <message>
        <source>Save the contact “%@”</source>
        <translation>保存联系人“%@”</translation>
    </message>
    <message>
        <source>Void %@</source>
        <translation>作废 %@</translation>
    </message>
    <message>
        <source>Add the brand “%@”</source>
        <translation>添加品牌“%@”</translation>
    </message>
    <message>
        <source>Add the holding “%@”</source>
        <translation>添加持仓“%@”</translation>
    </message>
    <message>
        <source>Budget %@ a month for %@</source>
        <translation>为 %2$@ 设定每月 %1$@ 的预算</translation>
    </message>
    <message>
        <source>Buy %@ %@ at %@</source>
        <translation>以 %3$@ 的价格买入 %1$@ 股 %2$@</translation>
    </message>
    <message>
        <source>Change draft %@</source>
        <translation>更改草稿 %@</translation>
    </message>
    <message>
        <source>Change the brand “%@”</source>
        <translation>更改品牌“%@”</translation>
    </message>
    <message>
        <source>Change the holding “%@”</source>
        <translation>更改持仓“%@”</translation>
    </message>
    <message>
        <source>Delete draft %@</source>
        <translation>删除草稿 %@</translation>
    </message>
    <message>
        <source>Delete the brand “%@”</source>
        <translation>删除品牌“%@”</translation>
    </message>
    <message>
        <source>Import rule: “%@” goes to %@</source>
        <translation>导入规则：“%@”归入 %@</translation>
    </message>
    <message>
        <source>Import trades from %@</source>
        <translation>从 %@ 导入交易</translation>
    </message>
    <message>
        <source>Mark quote %@ declined</source>
        <translation>将报价单 %@ 标记为已拒绝</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed with nothing to pay</source>
        <translation>将 %1$@ 自 %2$@ 起的申报表标记为已申报，无应缴税款</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, not paid yet</source>
        <translation>将 %1$@ 自 %2$@ 起的申报表标记为已申报，尚未缴纳</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, paid by %@</source>
        <translation>将 %1$@ 自 %2$@ 起的申报表标记为已申报，已由 %3$@ 缴纳</translation>
    </message>
    <message>
        <source>Move %@ from %@ to %@</source>
        <translation>将 %1$@ 从 %2$@ 移至 %3$@</translation>
    </message>
    <message>
        <source>Pay the %@ return from %@ from %@</source>
        <translation>从 %3$@ 缴纳 %1$@ 自 %2$@ 起的申报表</translation>
    </message>
    <message>
        <source>Pay %@ on the %@ return from %@ from %@</source>
        <translation>从 %4$@ 为 %2$@ 自 %3$@ 起的申报表缴纳 %1$@</translation>
    </message>
    <message>
        <source>Record a fee of %@ on %@</source>
        <translation>为 %2$@ 记录 %1$@ 的手续费</translation>
    </message>
    <message>
        <source>Record a payment of %@ on %@</source>
        <translation>为 %2$@ 记录 %1$@ 的收付款</translation>
    </message>
    <message>
        <source>Record a refund of %@ on %@</source>
        <translation>为 %2$@ 记录 %1$@ 的退款</translation>
    </message>
    <message>
        <source>Record income of %@ from %@</source>
        <translation>记录来自 %2$@ 的收入 %1$@</translation>
    </message>
    <message>
        <source>Record the refund due on %@</source>
        <translation>记录 %@ 的应退款项</translation>
    </message>
    <message>
        <source>Remove a payment from %@</source>
        <translation>从 %@ 移除一笔付款</translation>
    </message>
    <message>
        <source>Remove the goal “%@”</source>
        <translation>移除目标“%@”</translation>
    </message>
    <message>
        <source>Remove the import rule “%@”</source>
        <translation>移除导入规则“%@”</translation>
    </message>
    <message>
        <source>Remove the name “%@”</source>
        <translation>移除名称“%@”</translation>
    </message>
    <message>
        <source>Rename “%@” to “%@”</source>
        <translation>将“%@”重命名为“%@”</translation>
    </message>
    <message>
        <source>Reopen quote %@</source>
        <translation>重新打开报价单 %@</translation>
    </message>
    <message>
        <source>Revalue investments at %@ prices</source>
        <translation>按 %@ 的价格重估投资</translation>
    </message>
    <message>
        <source>Revalue investments at today’s prices</source>
        <translation>按今日价格重估投资</translation>
    </message>
    <message>
        <source>Save the goal “%@”</source>
        <translation>保存目标“%@”</translation>
    </message>
    <message>
        <source>Save the recurring item “%@”</source>
        <translation>保存定期项目“%@”</translation>
    </message>
    <message>
        <source>Save the scenario “%@”</source>
        <translation>保存情景“%@”</translation>
    </message>
    <message>
        <source>Sell %@ %@ at %@</source>
        <translation>以 %3$@ 的价格卖出 %1$@ 股 %2$@</translation>
    </message>
    <message numerus="yes">
        <source>Set prices for %@ holdings</source>
        <translation>
            <numerusform>设置 %@ 项持仓的价格</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ on %@</source>
        <translation>将 %1$@ 在 %4$@ 的汇率设为每 %3$@ 兑 %2$@</translation>
    </message>
    <message>
        <source>Turn quote %@ into an invoice</source>
        <translation>将报价单 %@ 转为发票</translation>
    </message>
    <message>
        <source>A backup was just made. Wait a moment and try again.</source>
        <translation>刚刚已创建备份。请稍候再试。</translation>
    </message>
    <message>
        <source>Couldn’t save your changes. They’re kept here until a save works.</source>
        <translation>无法保存你的更改。更改会保留在这里，直到保存成功。</translation>
    </message>
    <message>
        <source>Import trades from a CSV file</source>
        <translation>从 CSV 文件导入交易</translation>
    </message>
    <message>
        <source>Nothing used yet this month. Each provider and app you chat with shows here with its messages and costs.</source>
        <translation>本月尚无使用记录。你与之聊天的每个服务商和应用都会连同消息数和费用显示在这里。</translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ today</source>
        <translation>将 %1$@ 今天的汇率设为每 %3$@ 兑 %2$@</translation>
    </message>
    <message>
        <source>The service couldn’t be reached. Check the base URL and this computer’s internet connection, then try again.</source>
        <translation>无法连接到该服务。请检查基础 URL 和这台电脑的网络连接，然后重试。</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>银行代码</translation>
    </message>
    <message>
        <source>Branch code</source>
        <translation>支行代码</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@</source>
        <translation>借 %@ · 贷 %@</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@, %@</source>
        <translation>借 %@ · 贷 %@、%@</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>路由号码</translation>
    </message>
    <message>
        <source>Sort code</source>
        <translation>银行分类代码</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>销售成本</translation>
    </message>
    <message>
        <source>Long-term liabilities</source>
        <translation>长期负债</translation>
    </message>
    <message>
        <source>Operating income</source>
        <translation>营业收入</translation>
    </message>
    <message>
        <source>Other assets</source>
        <translation>其他资产</translation>
    </message>
    <message>
        <source>%@ has entries, so it can be archived but not deleted.</source>
        <translation>%@ 已有分录，因此只能归档，不能删除。</translation>
    </message>
    <message>
        <source>%@ is posted. Posted entries can’t be edited or deleted.</source>
        <translation>%@ 已记账。已记账的分录不能编辑或删除。</translation>
    </message>
    <message>
        <source>Account code %@ is already used.</source>
        <translation>科目代码 %@ 已被使用。</translation>
    </message>
    <message>
        <source>%@ can’t be the payables account bills post to.</source>
        <translation>%@ 不能作为供应商账单记入的应付账款账户。</translation>
    </message>
    <message>
        <source>%@ can’t be the receivables account invoices post to.</source>
        <translation>%@ 不能作为发票记入的应收账款账户。</translation>
    </message>
    <message>
        <source>%@ can’t be where exchange gains and losses are booked.</source>
        <translation>%@ 不能作为记录汇兑损益的账户。</translation>
    </message>
    <message>
        <source>%@ can’t be your only bank account.</source>
        <translation>%@ 不能作为你唯一的银行账户。</translation>
    </message>
    <message>
        <source>%@ is the payables account bills post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ 是供应商账单记入的应付账款账户，因此不能删除、归档或改为其他类型。请先在其账户表单中为这项用途选择另一个账户。</translation>
    </message>
    <message>
        <source>%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ 是发票记入的应收账款账户，因此不能删除、归档或改为其他类型。请先在其账户表单中为这项用途选择另一个账户。</translation>
    </message>
    <message>
        <source>%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ 是记录汇兑损益的账户，因此不能删除、归档或改为其他类型。请先在其账户表单中为这项用途选择另一个账户。</translation>
    </message>
    <message>
        <source>%@ is your only bank account, so it can’t be deleted, archived or changed to another type. Add another bank account first.</source>
        <translation>%@ 是你唯一的银行账户，因此不能删除、归档或改为其他类型。请先添加另一个银行账户。</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ price is %1$ld days old</source>
        <translation>
            <numerusform>%2$@ 的价格已有 %1$ld 天未更新</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries against the statement</source>
        <translation>
            <numerusform>%2$@ 根据对账单勾选了 %1$ld 笔分录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries that match %3$@</source>
        <translation>
            <numerusform>%2$@ 勾选了 %1$ld 笔与 %3$@ 相符的分录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due %2$@ · %1$ld days late</source>
        <translation>
            <numerusform>到期 %2$@ · 逾期 %1$ld 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reached on %2$@, %1$ld days before the deadline. It has stayed there since.</source>
        <translation>
            <numerusform>于 %2$@ 达成，比截止日期早 %1$ld 天。此后一直保持。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use %2$@ · reads %1$ld rows</source>
        <translation>
            <numerusform>使用 %2$@ · 可读取 %1$ld 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved choices for %2$@ read 0 of %1$ld rows</source>
        <translation>
            <numerusform>你为 %2$@ 保存的选择在 %1$ld 行中读取了 0 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%2$@” is already used by %1$ld holdings: the two become one.</source>
        <translation>
            <numerusform>“%2$@”已被 %1$ld 项持仓使用：两者将合而为一。</numerusform>
        </translation>
    </message>
    <message>
        <source>Offset account</source>
        <translation>对方科目</translation>
    </message>
    <message>
        <source>%ld pt</source>
        <translation>%ld 磅</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in %@, and Kelvo adds the rest.</source>
        <translation>请检查基础 URL。它通常以 %@ 结尾，其余部分由 Kelvo 补上。</translation>
    </message>
    <message>
        <source>Kelvo adds %@ and %@ to it.</source>
        <translation>Kelvo 会在其后加上 %@ 和 %@。</translation>
    </message>
    <message numerus="yes">
        <source>days [terms]</source>
        <translation>
            <numerusform>天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld contacts</source>
        <translation>
            <numerusform>%2$ld / %1$ld 个联系人</numerusform>
        </translation>
    </message>
    <message>
        <source>Void [void button]</source>
        <translation>作废</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ coins</source>
        <translation>
            <numerusform>%2$@ 枚</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ oz</source>
        <translation>
            <numerusform>%2$@ 盎司</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ properties</source>
        <translation>
            <numerusform>%2$@ 处房产</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ shares</source>
        <translation>
            <numerusform>%2$@ 股</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ units</source>
        <translation>
            <numerusform>%2$@ 份</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ldM</source>
        <translation>
            <numerusform>%ld个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days [unit]</source>
        <translation>
            <numerusform>天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>months [unit]</source>
        <translation>
            <numerusform>个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>weeks [unit]</source>
        <translation>
            <numerusform>周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>years [unit]</source>
        <translation>
            <numerusform>年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… last %2$@ · %1$ld runs</source>
        <translation>
            <numerusform>… 最后 %2$@ · 共 %1$ld 次</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld changes on</source>
        <translation>
            <numerusform>%2$ld/%1$ld 项变更已开启</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %2$ld due from %1$ld items</source>
        <translation>
            <numerusform>从 %1$ld 个项目生成 %2$ld 个到期项</numerusform>
        </translation>
    </message>
    <message>
        <source>Split · %@ %@</source>
        <translation>拆分 · %@ %@</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.</source>
        <translation>账簿已结账至 %@。这些行无法更改。如需更正，请在 %@ 中重新打开期间，或在未结账的月份过账一笔调整。</translation>
    </message>
    <message>
        <source>Fiscal year %@ · %@</source>
        <translation>会计年度 %@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld accounts match · %3$ld hidden</source>
        <translation>
            <numerusform>%2$ld / %1$ld 个科目匹配 · %3$ld 个已隐藏</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries</source>
        <translation>
            <numerusform>%2$ld / %1$ld 笔分录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld lines match “%3$@”</source>
        <translation>
            <numerusform>%2$ld / %1$ld 行与“%3$@”匹配</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>%2$@ 仅包含 %1$ld 笔已作废分录。它们不计入余额，并以删除线显示在“交易”中（显示已作废）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ is waiting for you: %1$ld changes</source>
        <translation>
            <numerusform>%2$@ 正在等你：%1$ld 项更改</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ made %1$ld changes</source>
        <translation>
            <numerusform>%2$@ 做了 %1$ld 项更改</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ per %@ [rate]</source>
        <translation>每 %2$@ 合 %1$@</translation>
    </message>
    <message>
        <source>Spending on one account</source>
        <translation>单个科目的支出</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>“%@”</translation>
    </message>
    <message>
        <source>Cash and bank</source>
        <translation>现金和银行</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>信用卡应付款</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more</source>
        <translation>
            <numerusform>另有 %ld 项</numerusform>
        </translation>
    </message>
    <message>
        <source>The invoice for %@ is ready as a draft</source>
        <translation>给 %@ 的发票已作为草稿就绪</translation>
    </message>
    <message>
        <source>The invoice is ready as a draft</source>
        <translation>发票已作为草稿就绪</translation>
    </message>
    <message>
        <source>Accepted · became a draft invoice</source>
        <translation>已接受 · 已转为发票草稿</translation>
    </message>
    <message>
        <source>turned into a draft invoice</source>
        <translation>已转为发票草稿</translation>
    </message>
    <message>
        <source>A tax rate must be between 0 and 100 percent.</source>
        <translation>税率必须在百分之 0 到百分之 100 之间。</translation>
    </message>
    <message>
        <source>Tax code %@ is already used.</source>
        <translation>税码 %@ 已被使用。</translation>
    </message>
    <message>
        <source>Statement layouts</source>
        <translation>对账单格式</translation>
    </message>
    <message>
        <source>Trade file layouts</source>
        <translation>交易文件格式</translation>
    </message>
    <message>
        <source>CSV and Excel files</source>
        <translation>CSV 和 Excel 文件</translation>
    </message>
    <message>
        <source>the budget for %@</source>
        <translation>%@ 的预算</translation>
    </message>
    <message>
        <source>Approval of “%@”</source>
        <translation>批准“%@”</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it no longer holds books. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>另一个程序更改了磁盘上的“%@”，它已不再是账簿。你的更改仍保留在这里：请用“导出副本”以其他名称保存。</translation>
    </message>
    <message>
        <source>Uses %@ through %@. What it reads from these books is sent there.</source>
        <translation>通过 %2$@ 使用 %1$@。它从这些账簿读取的内容会发送到那里。</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>边栏</translation>
    </message>
    <message>
        <source>Enter a limit above zero.</source>
        <translation>请输入大于零的上限。</translation>
    </message>
    <message>
        <source>Waiting for the keyring. If it asks for its password, type it there.</source>
        <translation>正在等待密钥环。如果它要求输入密码，请在那里输入。</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.</source>
        <translation>此图片文件不完整：图片尚未结束文件就已结束。请选择完整的标志文件。</translation>
    </message>
    <message>
        <source>Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first.</source>
        <translation>撤销将删除 %1$@，而 %2$@ 仍在使用它。请先更改或撤销 %2$@。</translation>
    </message>
    <message>
        <source>%@ is now the number of another record. Undoing this would give two records the same number.</source>
        <translation>%@ 现在是另一条记录的编号。撤销此操作会让两条记录使用同一个编号。</translation>
    </message>
    <message>
        <source>Restored the backup of %@</source>
        <translation>已恢复 %@ 的备份</translation>
    </message>
    <message>
        <source>Restored a backup</source>
        <translation>已恢复备份</translation>
    </message>
    <message>
        <source>Add an Accounts Payable account to the chart to save a repeating bill.</source>
        <translation>请在科目表中添加应付账款科目，以保存重复的供应商账单。</translation>
    </message>
    <message>
        <source>Add an Accounts Receivable account to the chart to save a repeating invoice.</source>
        <translation>请在科目表中添加应收账款科目，以保存重复的发票。</translation>
    </message>
    <message>
        <source>%@ has trades, so its type and currency can’t change.</source>
        <translation>%@ 已有交易，因此其类型和货币不能更改。</translation>
    </message>
    <message>
        <source>It was deleted while this editor was open, so nothing was saved.</source>
        <translation>此编辑器打开期间它已被删除，因此未保存任何内容。</translation>
    </message>
    <message>
        <source>That account already has a limit.</source>
        <translation>该账户已有限额。</translation>
    </message>
    <message>
        <source>A file of that name is already beside the PDF. The tax lines CSV takes its place.</source>
        <translation>PDF 旁已有同名文件。税务明细 CSV 将替换它。</translation>
    </message>
    <message>
        <source>Plain text: the password protects the PDF only</source>
        <translation>纯文本：密码只保护 PDF</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Replace “%@”?</source>
        <translation>替换“%@”？</translation>
    </message>
    <message>
        <source>This tax return was deleted, so there is nothing to export.</source>
        <translation>此税表已被删除，因此没有可导出的内容。</translation>
    </message>
    <message numerus="yes">
        <source>Run %ld recurring items due by today?</source>
        <translation>
            <numerusform>执行截至今天到期的 %ld 个定期项目吗？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld are posted or issued at once; the rest become drafts.</source>
        <translation>
            <numerusform>%ld 个会立即记账或开具，其余成为草稿。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %ld are posted or issued at once.</source>
        <translation>
            <numerusform>全部 %ld 个都会立即记账或开具。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %ld items</source>
        <translation>
            <numerusform>执行 %ld 个项目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ pts vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ 个百分点，较前 %1$ld 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@，较前 %1$ld 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld-mo avg</source>
        <translation>
            <numerusform>%ld 个月均值</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm in Transactions</source>
        <translation>
            <numerusform>%ld 笔分录草稿待在“交易”中确认</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded now</source>
        <translation>
            <numerusform>现在记录 %ld 笔分录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices issued</source>
        <translation>
            <numerusform>已开具 %ld 张发票</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld bills entered</source>
        <translation>
            <numerusform>已登记 %ld 张供应商账单</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices or bills</source>
        <translation>
            <numerusform>%ld 张发票或供应商账单草稿</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>
            <numerusform>%ld 笔分录使用此账户（余额 %@），因此无法删除。请改为归档：其历史记录会保留在报表中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries are on this statement.</source>
        <translation>
            <numerusform>此对账单上有 %2$ld/%1$ld 笔分录。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld months</source>
        <translation>
            <numerusform>%2$ld / %1$ld 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>
            <numerusform>%ld 行对账单没有对应分录（%@）。它们在摘要中，可随时添加。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@. Prices aren’t listed there: add them so costs and the monthly limit work.</source>
        <translation>
            <numerusform>找到 %ld 个模型，位于 %@。那里没有列出价格：请添加价格，以便费用和每月上限正常工作。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found dates, descriptions and amounts in %2$ld of %1$ld rows</source>
        <translation>
            <numerusform>在 %1$ld 行中的 %2$ld 行找到了日期、描述和金额</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not listed: %ld holdings valued at cost (%@).</source>
        <translation>
            <numerusform>未列出：%ld 项按成本估值的持仓（%@）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>设置分区</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>放弃更改？</translation>
    </message>
    <message>
        <source>What you typed hasn’t been saved.</source>
        <translation>你输入的内容尚未保存。</translation>
    </message>
    <message>
        <source>Type the payment terms as a whole number of days.</source>
        <translation>请将付款条件输入为整数天数。</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.</source>
        <translation>%@ 为其所有发票固定了分隔符，因此这张%@报价单写作 %@，而不是 %@。</translation>
    </message>
    <message>
        <source>This quote is in %@ and %@, so amounts are written %@.</source>
        <translation>这张报价单使用%@和%@，因此金额写作 %@。</translation>
    </message>
    <message>
        <source>Rate [exchange]</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Nothing was held to sell then. Is a buy missing from the file?</source>
        <translation>当时没有可卖出的持仓。文件中是否缺少一笔买入？</translation>
    </message>
    <message>
        <source>Nothing held to sell on this date</source>
        <translation>此日期没有可卖出的持仓</translation>
    </message>
    <message>
        <source>Could not read the details of the file “%@”: %@.</source>
        <translation>无法读取文件“%@”的详细信息：%@。</translation>
    </message>
    <message>
        <source>Could not read the file “%@”: %@.</source>
        <translation>无法读取文件“%@”：%@。</translation>
    </message>
    <message>
        <source>Could not write the file “%@”: %@.</source>
        <translation>无法写入文件“%@”：%@。</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>其路径中的某一部分是文件，而不是文件夹</translation>
    </message>
    <message>
        <source>another program changed it while it was being read. Try again</source>
        <translation>读取期间另一个程序更改了它。请重试</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file, so it was not read</source>
        <translation>它是文件夹、管道或设备，而不是文件，因此未读取</translation>
    </message>
    <message>
        <source>it is larger than this program can read</source>
        <translation>它超出了本程序能读取的大小</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>磁盘上已没有剩余空间</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>没有这样的文件或文件夹</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>Connected, but the model can’t use tools</source>
        <translation>已连接，但该模型无法使用工具</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@. No tools, no other data from your books.</source>
        <translation>仅将本报表的数据和期间发送到 %@。不含工具，也不含账簿中的其他数据。</translation>
    </message>
    <message numerus="yes">
        <source>Connected · tools work · %ld models found</source>
        <translation>
            <numerusform>已连接 · 工具可用 · 找到 %ld 个模型</numerusform>
        </translation>
    </message>
    <message>
        <source>turn on its lock</source>
        <translation>开启锁定</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · filed</source>
        <translation>税务截止日 · %@ · 已申报</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · paid</source>
        <translation>税务截止日 · %@ · 已付</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · part paid</source>
        <translation>税务截止日 · %@ · 部分已付</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · refunded</source>
        <translation>税务截止日 · %@ · 已退税</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>情景</translation>
    </message>
    <message>
        <source>Your forecast with “%@” applied, for the next 12 months.</source>
        <translation>应用“%@”后的未来 12 个月预测。</translation>
    </message>
    <message>
        <source>Enter an exchange rate above zero.</source>
        <translation>请输入大于零的汇率。</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are balance or total lines and will be skipped: %@</source>
        <translation>
            <numerusform>%ld 行是余额或合计行，将被跳过：%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are not booked yet and will be skipped: %@</source>
        <translation>
            <numerusform>%ld 行尚未入账，将被跳过：%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have an amount of 0.00 and will be skipped: %@</source>
        <translation>
            <numerusform>%ld 行金额为 0.00，将被跳过：%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>包</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>公文包</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>建筑</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>相机</translation>
    </message>
    <message>
        <source>Cup and saucer</source>
        <translation>杯碟</translation>
    </message>
    <message>
        <source>Delivery truck</source>
        <translation>送货卡车</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Graduation cap</source>
        <translation>学士帽</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心形</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>树叶</translation>
    </message>
    <message>
        <source>Lightning bolt</source>
        <translation>闪电</translation>
    </message>
    <message>
        <source>Music note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Paint palette</source>
        <translation>调色板</translation>
    </message>
    <message>
        <source>Paper plane</source>
        <translation>纸飞机</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>剪刀</translation>
    </message>
    <message>
        <source>Shop front</source>
        <translation>店面</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星形</translation>
    </message>
    <message>
        <source>Stethoscope</source>
        <translation>听诊器</translation>
    </message>
    <message>
        <source>When the description contains</source>
        <translation>当描述包含</translation>
    </message>
    <message>
        <source>Wrench</source>
        <translation>扳手</translation>
    </message>
    <message>
        <source>Year: %@</source>
        <translation>年份：%@</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>不导入</translation>
    </message>
    <message>
        <source>The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.</source>
        <translation>截至 %@ 的对账单已对账。请开始一份在此之后结束的对账单，或重新打开那一份。</translation>
    </message>
    <message>
        <source>Changed the reconciliation of %@ to %@</source>
        <translation>更改了 %@ 截至 %@ 的对账</translation>
    </message>
    <message>
        <source>Changed the tax return for %@</source>
        <translation>更改了 %@ 的纳税申报</translation>
    </message>
    <message>
        <source>Filed the tax return for %@</source>
        <translation>申报了 %@ 的纳税申报</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>完成于</translation>
    </message>
    <message>
        <source>Reconciled %@ to %@</source>
        <translation>已将 %@ 对账至 %@</translation>
    </message>
    <message>
        <source>Removed the filing of the tax return for %@</source>
        <translation>删除了 %@ 纳税申报的申报记录</translation>
    </message>
    <message>
        <source>Removed the reconciliation of %@ to %@</source>
        <translation>删除了 %@ 截至 %@ 的对账</translation>
    </message>
    <message>
        <source>Reopened the reconciliation of %@ to %@</source>
        <translation>重新打开了 %@ 截至 %@ 的对账</translation>
    </message>
    <message>
        <source>Started reconciling %@ to %@</source>
        <translation>开始将 %@ 对账至 %@</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>对账单日期</translation>
    </message>
    <message>
        <source>Ticked lines</source>
        <translation>已勾选的行</translation>
    </message>
    <message>
        <source>Ticked lines in the reconciliation of %@ to %@</source>
        <translation>在 %@ 截至 %@ 的对账中勾选了行</translation>
    </message>
    <message>
        <source>Unticked lines in the reconciliation of %@ to %@</source>
        <translation>在 %@ 截至 %@ 的对账中取消勾选了行</translation>
    </message>
    <message>
        <source>a bank account</source>
        <translation>一个银行账户</translation>
    </message>
    <message numerus="yes">
        <source>Imported %ld entries from %@</source>
        <translation>
            <numerusform>从 %2$@ 导入了 %1$ld 条分录</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>靛蓝色</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>浅蓝色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>A secure connection couldn’t be made: the service’s certificate isn’t trusted on this computer, or something on the network is in the way.</source>
        <translation>无法建立安全连接：此电脑不信任该服务的证书，或网络中有东西阻挡。</translation>
    </message>
    <message>
        <source>That address isn’t valid. It should start with https:// (or http:// on this computer).</source>
        <translation>该地址无效。它应以 https:// 开头（在本机上可用 http://）。</translation>
    </message>
    <message>
        <source>The connection broke off before the service answered. Check this computer’s internet connection, then try again.</source>
        <translation>服务回复前连接已中断。请检查此电脑的网络连接，然后重试。</translation>
    </message>
    <message>
        <source>%@ ’%@ [a quarter and its year’s last two digits]</source>
        <translation>%2$@%1$@</translation>
    </message>
    <message>
        <source>%@ ’%@ [a month and its year’s last two digits]</source>
        <translation>%2$@年%1$@</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>增长</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>运营</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人员</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>工作区(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Agent</source>
        <translation>智能体(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>%@ can connect this time. Ask it to try again.</source>
        <translation>%@ 这次可以连接了。请让它再试一次。</translation>
    </message>
    <message>
        <source>Allow this connection</source>
        <translation>允许此次连接</translation>
    </message>
    <message>
        <source>Can’t be recognised</source>
        <translation>无法识别</translation>
    </message>
    <message>
        <source>Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you just started it yourself.</source>
        <translation>Kelvo 无法判断这是哪个程序，因此无法记住你的回答。仅当你刚刚亲自启动了它时才允许。</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>运行方式</translation>
    </message>
    <message>
        <source>This program changed since you allowed it. Allow it only if you just updated it.</source>
        <translation>自你允许以来，这个程序已经改变。仅当你刚刚更新了它时才允许。</translation>
    </message>
    <message>
        <source>Return %@ to draft?</source>
        <translation>将 %@ 退回草稿？</translation>
    </message>
    <message>
        <source>Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.</source>
        <translation>撤销会使其重新成为草稿，不再计入账簿。若要保留痕迹，请改为作废。</translation>
    </message>
    <message>
        <source>Return to draft</source>
        <translation>退回草稿</translation>
    </message>
    <message>
        <source>Issued credit note %@ on %@</source>
        <translation>就 %2$@ 开具了贷项通知单 %1$@</translation>
    </message>
    <message>
        <source>Issued credit note %@</source>
        <translation>开具了贷项通知单 %@</translation>
    </message>
    <message>
        <source>Finished on %@</source>
        <translation>完成于 %@</translation>
    </message>
    <message>
        <source>Already held</source>
        <translation>已持有</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆股</translation>
    </message>
    <message>
        <source>Revaluation</source>
        <translation>重估</translation>
    </message>
    <message>
        <source>Pick an end date after %@</source>
        <translation>请选择 %@ 之后的结束日期</translation>
    </message>
    <message numerus="yes">
        <source>%ld ticked by you</source>
        <translation>
            <numerusform>你勾选了 %ld 笔</numerusform>
        </translation>
    </message>
    <message>
        <source>Scale: %@</source>
        <translation>刻度：%@</translation>
    </message>
    <message>
        <source>Your answer holds for this connection only. Kelvo asks again the next time this program connects.</source>
        <translation>你的回答仅适用于此次连接。下次这个程序连接时，Kelvo 会再次询问。</translation>
    </message>
    <message>
        <source>Another line asks for a rule for “%@” with %@. Only this one is saved.</source>
        <translation>另一行也要为“%@”建立规则（%@）。只会保存这一条。</translation>
    </message>
    <message>
        <source>Include [statement line]</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.</source>
        <translation>“%@”的规则将从另一行保存（%@）。勾选这一条可改为保存它。</translation>
    </message>
    <message>
        <source>Your rules already have “%@”, with %@. It stays as it is.</source>
        <translation>你的规则中已有“%@”（%@）。它保持不变。</translation>
    </message>
    <message>
        <source>%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.</source>
        <translation>%1$@ 在 %2$@ 回复之前停止了响应。请确认它仍在运行，然后重试。</translation>
    </message>
    <message>
        <source>Nothing answers at %@. Check that %@ is running and its server is started, then try again.</source>
        <translation>%1$@ 没有任何响应。请确认 %2$@ 正在运行且其服务器已启动，然后重试。</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it no longer holds books.</source>
        <translation>另一个程序更改了“%@”，它已不再是账簿。</translation>
    </message>
    <message>
        <source>Another program keeps changing “%@”. Try again in a moment.</source>
        <translation>另一个程序一直在更改“%@”。请稍后再试。</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”.</source>
        <translation>另一个程序在“%@”中放入了其他账簿。</translation>
    </message>
    <message>
        <source>Recorded a payment on the tax return for %@</source>
        <translation>记录了 %@ 纳税申报的付款</translation>
    </message>
    <message>
        <source>Recorded a refund on the tax return for %@</source>
        <translation>记录了 %@ 纳税申报的退款</translation>
    </message>
    <message>
        <source>Reconciliation of %@ to %@</source>
        <translation>%@ 截至 %@ 的对账</translation>
    </message>
    <message>
        <source>the reconciliation of %@ to %@</source>
        <translation>%@ 截至 %@ 的对账</translation>
    </message>
    <message>
        <source>Tax return for %@</source>
        <translation>%@ 的纳税申报</translation>
    </message>
    <message>
        <source>the tax return for %@</source>
        <translation>%@ 的纳税申报</translation>
    </message>
    <message>
        <source>Budget for %@</source>
        <translation>%@ 的预算</translation>
    </message>
    <message>
        <source>%@ credited of %@</source>
        <translation>已冲抵 %@ / %@</translation>
    </message>
    <message>
        <source>%@ received and %@ credited of %@</source>
        <translation>已收 %@、已冲抵 %@ / %@</translation>
    </message>
    <message>
        <source>%@ paid and %@ credited of %@</source>
        <translation>已付 %@、已冲抵 %@ / %@</translation>
    </message>
    <message>
        <source>Part credited</source>
        <translation>部分已冲抵</translation>
    </message>
    <message>
        <source>Months: %@</source>
        <translation>月份：%@</translation>
    </message>
    <message>
        <source>current step</source>
        <translation>当前步骤</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>待完成</translation>
    </message>
    <message>
        <source>next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Paid %@ [money in]</source>
        <translation>%@ 已收款</translation>
    </message>
    <message>
        <source>Paid [invoices tab]</source>
        <translation>已收款</translation>
    </message>
    <message>
        <source>Paid [money in]</source>
        <translation>已收款</translation>
    </message>
    <message>
        <source>Paid in full [money in]</source>
        <translation>已全额收款</translation>
    </message>
    <message>
        <source>Paid in full on %@ [money in]</source>
        <translation>已于 %@ 全额收款</translation>
    </message>
    <message>
        <source>Paid last 30 days [money in]</source>
        <translation>近 30 天已收款</translation>
    </message>
    <message>
        <source>Part paid [money in]</source>
        <translation>部分收款</translation>
    </message>
    <message>
        <source>Record payment [money in]</source>
        <translation>记录收款</translation>
    </message>
    <message>
        <source>Record payment… [money in]</source>
        <translation>记录收款…</translation>
    </message>
    <message>
        <source>Recorded a payment on %@ [money in]</source>
        <translation>记录了 %@ 的收款</translation>
    </message>
    <message>
        <source>Sales [holdings sold]</source>
        <translation>出售</translation>
    </message>
    <message>
        <source>Sales tax [tax style]</source>
        <translation>销售税（美式）</translation>
    </message>
    <message>
        <source>Unpaid [invoices tab]</source>
        <translation>未收款</translation>
    </message>
    <message>
        <source>Left after this payment [money in]</source>
        <translation>本次收款后剩余</translation>
    </message>
    <message>
        <source>Marks %@ paid [money in]</source>
        <translation>将 %@ 标为已收款</translation>
    </message>
    <message>
        <source>No payments yet [money in]</source>
        <translation>还没有收款</translation>
    </message>
    <message>
        <source>Payments [money in]</source>
        <translation>收款</translation>
    </message>
    <message>
        <source>Payments and credits [money in]</source>
        <translation>收款与贷项</translation>
    </message>
    <message>
        <source>This payment [money in]</source>
        <translation>本次收款</translation>
    </message>
    <message>
        <source>paid in full [money in]</source>
        <translation>已全额收款</translation>
    </message>
    <message>
        <source>Input price · %@</source>
        <translation>输入价格 · %@</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>模型名称</translation>
    </message>
    <message>
        <source>Output price · %@</source>
        <translation>输出价格 · %@</translation>
    </message>
    <message>
        <source>Investment income</source>
        <translation>投资收入</translation>
    </message>
    <message>
        <source>Opening balance equity</source>
        <translation>期初余额调整</translation>
    </message>
    <message>
        <source>Realized gains and losses</source>
        <translation>已实现损益</translation>
    </message>
    <message>
        <source>Tax withheld on investment income</source>
        <translation>投资收入代扣税款</translation>
    </message>
    <message>
        <source>Unrealized gains and losses</source>
        <translation>公允价值变动损益</translation>
    </message>
    <message>
        <source>Value [worth]</source>
        <translation>价值</translation>
    </message>
    <message>
        <source>These books can only be read here: Kelvo can’t save in their folder. To change them, export a copy to a folder you can write to and open the copy.</source>
        <translation>这些账簿在此处只能查看：Kelvo 无法在其所在文件夹中保存。若要修改，请将副本导出到你可写入的文件夹，然后打开该副本。</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Attached file</source>
        <translation>附件文件</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>附加到</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>供应商账单编号</translation>
    </message>
    <message>
        <source>Closing screen shown</source>
        <translation>已显示完成页面</translation>
    </message>
    <message>
        <source>Converted to</source>
        <translation>已转换为</translation>
    </message>
    <message>
        <source>Count from the start</source>
        <translation>从起点计算</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>截止日期</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>完成人</translation>
    </message>
    <message>
        <source>Drafted by</source>
        <translation>起草人</translation>
    </message>
    <message>
        <source>Drafted on</source>
        <translation>起草日期</translation>
    </message>
    <message>
        <source>Entry numbers</source>
        <translation>分录编号</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Files handed over</source>
        <translation>已提交的文件</translation>
    </message>
    <message>
        <source>Filing schedule</source>
        <translation>申报周期</translation>
    </message>
    <message>
        <source>Income tax paid</source>
        <translation>已缴所得税</translation>
    </message>
    <message>
        <source>Income type</source>
        <translation>收入类型</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>利率</translation>
    </message>
    <message>
        <source>Investment income account</source>
        <translation>投资收入科目</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>发票编号</translation>
    </message>
    <message>
        <source>Linked to an entry</source>
        <translation>已关联分录</translation>
    </message>
    <message>
        <source>Made through</source>
        <translation>已生成至</translation>
    </message>
    <message>
        <source>Marked done</source>
        <translation>已标记完成</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>准备人</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>价格</translation>
    </message>
    <message>
        <source>Quote status</source>
        <translation>报价单状态</translation>
    </message>
    <message>
        <source>Realized gains account</source>
        <translation>已实现损益科目</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报表</translation>
    </message>
    <message>
        <source>Setup checklist</source>
        <translation>设置清单</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Start again each year from</source>
        <translation>每年重新编号起始年</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>起始值</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>对账单文件</translation>
    </message>
    <message>
        <source>Tax account</source>
        <translation>税费科目</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Times used</source>
        <translation>使用次数</translation>
    </message>
    <message>
        <source>Unmatched statement lines</source>
        <translation>未匹配的对账单行</translation>
    </message>
    <message>
        <source>Unrealized gains account</source>
        <translation>公允价值变动损益科目</translation>
    </message>
    <message>
        <source>Value at the start</source>
        <translation>期初价值</translation>
    </message>
    <message>
        <source>Value changes</source>
        <translation>价值变动</translation>
    </message>
    <message>
        <source>Withheld tax account</source>
        <translation>代扣税款科目</translation>
    </message>
    <message>
        <source>Bought %@ · %@</source>
        <translation>买入了 %@ · %@</translation>
    </message>
    <message>
        <source>Changed a trade of %@</source>
        <translation>更改了 %@ 的交易</translation>
    </message>
    <message>
        <source>Recorded %@ held at the start · %@</source>
        <translation>记录了期初持有的 %@ · %@</translation>
    </message>
    <message>
        <source>Recorded %@ in the reconciliation of %@ to %@</source>
        <translation>在 %2$@ 截至 %3$@ 的对账中记录了 %1$@</translation>
    </message>
    <message>
        <source>Recorded a fee on %@</source>
        <translation>记录了 %@ 的手续费</translation>
    </message>
    <message>
        <source>Recorded a split of %@</source>
        <translation>记录了 %@ 的拆分</translation>
    </message>
    <message>
        <source>Recorded income from %@</source>
        <translation>记录了 %@ 的收入</translation>
    </message>
    <message>
        <source>Removed a trade of %@</source>
        <translation>移除了 %@ 的交易</translation>
    </message>
    <message>
        <source>Sold %@ · %@</source>
        <translation>卖出了 %@ · %@</translation>
    </message>
    <message>
        <source>a holding</source>
        <translation>某持仓</translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from recurring items</source>
        <translation>
            <numerusform>从定期项目生成了 %ld 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from the recurring item “%@”</source>
        <translation>
            <numerusform>从定期项目“%2$@”生成了 %1$ld 项</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries in the reconciliation of %@ to %@</source>
        <translation>
            <numerusform>在 %2$@ 截至 %3$@ 的对账中记录了 %1$ld 笔分录</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ %@ per %@</source>
        <translation>每 %3$@ %1$@ %2$@</translation>
    </message>
    <message>
        <source>From [month]</source>
        <translation>起始月</translation>
    </message>
    <message>
        <source>Into [import]</source>
        <translation>导入到</translation>
    </message>
    <message>
        <source>Total %@ [group]</source>
        <translation>%@ 合计</translation>
    </message>
    <message>
        <source>Change [difference]</source>
        <translation>变动</translation>
    </message>
    <message>
        <source>Redid: %@</source>
        <translation>已重做：%@</translation>
    </message>
    <message>
        <source>Other expenses [account group]</source>
        <translation>营业外支出</translation>
    </message>
    <message>
        <source>Other income [account group]</source>
        <translation>营业外收入</translation>
    </message>
    <message>
        <source>%@ owed [a tax]</source>
        <translation>应缴 %@</translation>
    </message>
    <message>
        <source>Added %@ [revaluation]</source>
        <translation>添加了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [accounts used by invoices and bills]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [business details]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [closing date]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [exchange rates]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [investment settings]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [numbering]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [revaluation]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [setup checklist]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [statement layouts]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [tax settings]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [trade file layouts]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Changed %@ [workspace name]</source>
        <translation>更改了 %@</translation>
    </message>
    <message>
        <source>Removed %@ [revaluation]</source>
        <translation>移除了 %@</translation>
    </message>
    <message>
        <source>Undone [a change]</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>%@ statement</source>
        <translation>%@ 对账单</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder without write permission), so changes to these books can’t be saved. To change them, copy the file to a folder you can write to and open the copy.</source>
        <translation>账簿文件“%@”在此处只能查看：Kelvo 无法在其所在文件夹中写入（只读磁盘或共享，或没有写入权限的文件夹），因此无法保存对这些账簿的更改。若要修改，请将文件复制到你可写入的文件夹，然后打开该副本。</translation>
    </message>
    <message>
        <source>The books file “%@” is in use by another program. Nothing was read or written; try again in a moment.</source>
        <translation>账簿文件“%@”正被另一个程序使用。未读取或写入任何内容；请稍后再试。</translation>
    </message>
    <message>
        <source>The books file “%@” was changed by another program since Kelvo last read it. Your edits were not saved over those changes; open the file again to see them.</source>
        <translation>自 Kelvo 上次读取后，账簿文件“%@”已被另一个程序更改。你的编辑没有覆盖这些更改；请重新打开文件查看。</translation>
    </message>
    <message>
        <source>These books can only be read here</source>
        <translation>这些账簿在此处只能查看</translation>
    </message>
    <message>
        <source>These books were saved by a newer version of Kelvo. Update Kelvo to open them; nothing in the file was changed.</source>
        <translation>这些账簿由更新版本的 Kelvo 保存。请更新 Kelvo 后再打开；文件未作任何更改。</translation>
    </message>
    <message>
        <source>Income [investment income]</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Total income [investment income]</source>
        <translation>收入合计</translation>
    </message>
    <message>
        <source>A quantity such as %@ could be decimals or thousands, and no other number in the file shows which: those rows are left out.</source>
        <translation>像 %@ 这样的数量既可读作小数也可读作千位，文件中也没有其他数字能说明是哪一种，因此这些行不予导入。</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: the file is marked read-only, so changes to these books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and open the copy.</source>
        <translation>账簿文件“%@”在此处只能查看：该文件被标记为只读，因此无法保存对这些账簿的更改。若要修改，请允许写入该文件，或将文件复制到你可写入的文件夹，然后打开该副本。</translation>
    </message>
    <message>
        <source>These books can only be read here: their file is marked read-only, so Kelvo can’t save it. To change them, export a copy and open the copy.</source>
        <translation>这些账簿在此处只能查看：其文件被标记为只读，因此 Kelvo 无法保存。若要修改，请导出一个副本，然后打开该副本。</translation>
    </message>
    <message>
        <source>Kelvo’s own settings, kept on this computer. Books have settings of their own, shown once they are open.</source>
        <translation>Kelvo 自身的设置，保存在这台电脑上。账簿有各自的设置，打开账簿后显示。</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>复制地址</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>复制文本</translation>
    </message>
    <message>
        <source>Couldn’t open a mail program</source>
        <translation>无法打开邮件程序</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use, with this text:</source>
        <translation>这台电脑上没有能打开邮件链接的程序。请在你使用的邮件程序中写信给 %@，内容如下：</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use.</source>
        <translation>这台电脑上没有能打开邮件链接的程序。请在你使用的邮件程序中写信给 %@。</translation>
    </message>
    <message>
        <source>Issued as %@: %@ was taken meanwhile.</source>
        <translation>已开具为 %@：在此期间 %@ 已被使用。</translation>
    </message>
    <message numerus="yes">
        <source>%ld open [money in]</source>
        <translation>
            <numerusform>%ld 张未结</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ at %@ [price]</source>
        <translation>%@，单价 %@</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>在所有日期中，与“%@”匹配的只有已作废分录。它们以删除线显示，不计入合计或余额。</translation>
    </message>
    <message numerus="yes">
        <source>No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:</source>
        <translation>
            <numerusform>这台电脑上没有能打开邮件链接的程序。请在你使用的邮件程序中写这 %ld 封邮件；“全部复制”会复制每个地址及其内容：</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or start books first</source>
        <translation>请先打开或新建账簿</translation>
    </message>
    <message numerus="yes">
        <source>%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>与“%2$@”匹配的有 %1$ld 笔已作废分录。它们不计入余额，并以删除线显示在“交易”中（显示已作废）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Liabilities + equity</source>
        <translation>负债 + 所有者权益</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: %@ · %@.</source>
        <translation>%1$@ · %2$@ · %3$@（%4$@）未对应申报表即进入 %5$@，因此用于结清该账户最早的应退款：%6$@ · %7$@。</translation>
    </message>
    <message>
        <source>It’s in History, refunded.</source>
        <translation>已退税，已移至历史。</translation>
    </message>
    <message>
        <source>It’s part refunded now.</source>
        <translation>现已部分退税。</translation>
    </message>
    <message>
        <source>This refund reached %@ without a return, so Kelvo applied it to the oldest refund due on that account.</source>
        <translation>此退款未对应申报表即进入 %@，因此 Kelvo 将其用于该账户最早的应退款。</translation>
    </message>
    <message>
        <source>Paid out as %@</source>
        <translation>以 %@ 支付</translation>
    </message>
    <message>
        <source>Received as %@</source>
        <translation>以 %@ 收到</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Exported “%@”</source>
        <translation>已导出“%@”</translation>
    </message>
    <message>
        <source>A line’s discount must be a percentage up to 100% or an amount off the line to save.</source>
        <translation>行的折扣必须是不超过 100% 的百分比或从该行扣减的金额，才能保存。</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can delete it, in Settings → Brands.</source>
        <translation>
            <numerusform>%2$@ 用于 %1$ld 张发票、报价单或定期发票。删除它会改变这些单据的打印效果，因此只能由你在设置 → 品牌中删除。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items and no operating cost this month.</source>
        <translation>
            <numerusform>%ld 个定期项目，本月没有营业费用。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items cover %@ of %@’s operating cost.</source>
        <translation>
            <numerusform>%ld 个定期项目可覆盖 %@ 的营业费用（%@）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Type %@</source>
        <translation>请按 %@ 的格式输入</translation>
    </message>
    <message>
        <source>Type %@ or %@</source>
        <translation>请输入 %@ 或 %@</translation>
    </message>
    <message>
        <source>since %@ [a month]</source>
        <translation>自 %@ 起</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries [transactions]</source>
        <translation>
            <numerusform>%2$ld / %1$ld 笔交易</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries [transactions]</source>
        <translation>
            <numerusform>%ld 笔交易</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries [transactions]</source>
        <translation>
            <numerusform>%ld 笔已作废交易</numerusform>
        </translation>
    </message>
    <message>
        <source>A later change to these records also changed %@. Undo that change first.</source>
        <translation>之后对这些记录的一次更改也更改了 %@。请先撤销那次更改。</translation>
    </message>
    <message>
        <source>After %@ of discounts</source>
        <translation>已减折扣 %@</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>另一个程序更改了磁盘上的“%@”，现在其中“%@”出现了两次，其中一个值会丢失。你的更改仍保留在这里：请用“导出副本”以其他名称保存。</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@” twice.</source>
        <translation>另一个程序更改了“%@”，现在其中“%@”出现了两次。</translation>
    </message>
    <message>
        <source>%@ owed [a tax amount]</source>
        <translation>应缴 %@</translation>
    </message>
    <message>
        <source>Credit [the total of a credit note]</source>
        <translation>贷项金额</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>DD/MM/YYYY</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/DD/YYYY</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Already in your books as a draft · %@</source>
        <translation>已作为草稿在账簿中 · %@</translation>
    </message>
    <message>
        <source>%@ is a quote, which never counts in the books, so there is nothing to void.</source>
        <translation>%@ 是报价单，不会记入账簿，因此没有可作废的内容。</translation>
    </message>
    <message>
        <source>%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read nothing until you choose Allow.</source>
        <translation>%@。已设为“先询问”，按“关”处理：读取无法等待你的批准，因此在你选择“允许”之前，智能体不会读取任何内容。</translation>
    </message>
    <message>
        <source>Draft credit note</source>
        <translation>贷项通知单草稿</translation>
    </message>
    <message>
        <source>Draft vendor credit</source>
        <translation>供应商贷项草稿</translation>
    </message>
    <message>
        <source>No longer in the books</source>
        <translation>已不在账簿中</translation>
    </message>
    <message>
        <source>The draft isn’t issued. Delete it instead.</source>
        <translation>草稿尚未开具。请改为删除它。</translation>
    </message>
    <message>
        <source>a document no longer in the books</source>
        <translation>已不在账簿中的单据</translation>
    </message>
    <message>
        <source>an entry no longer in the books</source>
        <translation>已不在账簿中的分录</translation>
    </message>
    <message>
        <source>bill from %@</source>
        <translation>%@ 的供应商账单</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>贷项通知单</translation>
    </message>
    <message>
        <source>credit note for %@</source>
        <translation>%@ 的贷项通知单</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>分录</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>发票</translation>
    </message>
    <message>
        <source>invoice for %@</source>
        <translation>%@ 的发票</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>报价单</translation>
    </message>
    <message>
        <source>quote for %@</source>
        <translation>%@ 的报价单</translation>
    </message>
    <message>
        <source>vendor credit</source>
        <translation>供应商贷项</translation>
    </message>
    <message>
        <source>vendor credit from %@</source>
        <translation>%@ 的供应商贷项</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows can’t be read as trades and are left out: rows %@.</source>
        <translation>
            <numerusform>%ld 行无法读作交易，已排除：第 %@ 行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter case or with hidden marks, so its value would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>另一个程序更改了磁盘上的“%@”，现在其中的“%@”是大小写不同或带有隐藏字符的键，它的值会丢失。你的更改仍保留在这里：请用“导出副本”以其他名称保存。</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@”, a key written in other letter case or with hidden marks.</source>
        <translation>另一个程序更改了“%@”，现在其中的“%@”是大小写不同或带有隐藏字符的键。</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>请输入整数</translation>
    </message>
</context>
</TS>
