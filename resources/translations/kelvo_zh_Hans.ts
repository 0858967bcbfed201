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
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 已与一项已完成的银行对账匹配。请先重新打开该对账。</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>在您编辑时，一个代理更改了 %1。已保留您的版本；代理的更改在活动日志中。</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>借方 (%1) 与贷方 (%2) 必须相等。</translation>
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
        <translation>AI 应用会继续使用你在“AI 代理”中授予的权限工作。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Also move its %ld backups to the Trash</source>
        <translation>同时将其 %ld 个备份移到废纸篓</translation>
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
        <translation>询问代理：“%@”</translation>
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
        <translation>买入、卖出、收益或费用</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>可执行</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>在“设置 → AI 代理”中更改</translation>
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
        <translation>关闭 AI 面板 (Ctrl+J)</translation>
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
        <translation>财年开始</translation>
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
        <translation>它会加入你的工作区列表。代理随后可以按你在“设置 → AI 代理”中设定的权限在其中工作。</translation>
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
        <translation>税率 (%)</translation>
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
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated on the books start date. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>报告、预算和目标使用报告货币；账户仍可使用其他货币。期初余额以账簿起始日为日期。你将在设置清单中添加地址和税号。</translation>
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
        <translation>搜索与命令 (Ctrl+K)</translation>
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
    <message>
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>初始包含 %ld 个科目，没有税码。之后可在“科目表”中更改。</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>初始包含 %ld 个科目和税码 %@。之后可随时更改。</translation>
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
        <translation>文件会移到废纸篓。在清空废纸篓之前，你仍可在文件管理器中将其恢复。代理永远不能删除工作区。</translation>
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
        <translation>“设置 → AI 代理”允许的操作，适用于你列表中的每个工作区</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>“设置 → AI 代理”允许的操作，适用于 Kelvo 中打开的工作区</translation>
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
        <translation>例如 Harbor &amp; Pine Studio</translation>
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
        <translation>代理、工作室、咨询</translation>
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
        <translation>例如 8.25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>例如 11</translation>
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
        <translation>发票与账单</translation>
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
        <translation>新建账单</translation>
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
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ 未关联任何账单</translation>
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
    <message>
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>%ld 个账户的名称、代码或分组匹配“%@”。</translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>已隐藏 %ld 个归档账户</translation>
    </message>
    <message>
        <source>%ld characters</source>
        <translation>%ld 个字符</translation>
    </message>
    <message>
        <source>%ld entries</source>
        <translation>%ld 笔分录</translation>
    </message>
    <message>
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>%ld 笔分录使用了它，因此类型保持为 %@。</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>%ld 笔分录使用了此账户（余额 %@），因此无法删除。若不再使用，请通过面板的 … 菜单将其归档：历史记录仍保留在报表中。</translation>
    </message>
    <message>
        <source>%ld groups</source>
        <translation>%ld 个分组</translation>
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
        <source>1 account matches “%@” in its name, code or group.</source>
        <translation>1 个账户的名称、代码或分组匹配“%@”。</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 笔分录</translation>
    </message>
    <message>
        <source>1 entry uses it, so the kind stays %@.</source>
        <translation>1 笔分录使用了它，因此类型保持为 %@。</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>1 笔分录使用了此账户（余额 %@），因此无法删除。若不再使用，请通过面板的 … 菜单将其归档：历史记录仍保留在报表中。</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 个分组</translation>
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
        <translation>五种类型的账户，按大多数企业的报表方式分组。可随时重命名、添加或归档账户；记录交易、发票和账单后，余额会自动填入。</translation>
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
        <translation>资产 = 负债 + 权益 + 收入 − 费用</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>资产不等于 负债 + 权益 + 收入 − 费用。有已过账分录借贷不平。</translation>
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
        <translation>账单会将您欠供应商的款项记入此账户。</translation>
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
        <translation>与未结账单不符</translation>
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
        <translation>以前年度收益 · 未过账</translation>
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
    <message>
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>其 %ld 个账户保留并移出分组。账簿不会有任何变化。</translation>
    </message>
    <message>
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>其 %ld 笔分录和 %@ 仍计入 %@ 及所有报表。</translation>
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
        <translation>这是您唯一的银行账户，“银行”和交易都需要它。</translation>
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
        <translation>账单使用</translation>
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
        <translation>您的初始科目表</translation>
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
    <message>
        <source>%ld accounts in %@</source>
        <translation>%ld 个账户，位于 %@</translation>
    </message>
    <message>
        <source>1 account in %@</source>
        <translation>%@ 中的 1 个账户</translation>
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
    <message>
        <source>Renames it on all %ld accounts.</source>
        <translation>在全部 %ld 个账户上重命名。</translation>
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
    <message>
        <source>1 page</source>
        <translation>1 页</translation>
    </message>
    <message>
        <source>%ld pages</source>
        <translation>%ld 页</translation>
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
    <message>
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>%ld 张账单仍未结清（%@），位于 %@。</translation>
    </message>
    <message>
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>%ld 张发票仍未结清（%@），位于 %@。</translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 张账单仍未结清（%@），位于 %@。</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 张发票仍未结清（%@），位于 %@。</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>已开出的账单仍在 %@ 上结算：其付款、退款和贷项通知单会冲销开票时的账户。</translation>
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
        <translation>从现在起，每张新账单都会将您的欠款记入 %@。</translation>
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
        <translation>它们会在那里结清，因此两个账户会在一段时间内都有余额；账龄报表和面板中的核对会将其合计。</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>使用 %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>将 %@ 用于账单</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>将 %@ 用于账单？</translation>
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
        <translation>您可以随时在此切换回来。</translation>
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
        <translation>您的账簿仍使用%@（%@）。</translation>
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
        <translation>来自 %@ 的账单</translation>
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
        <translation>直接记入此账户的分录不属于任何账单，因此永远不会显示为待付款项。</translation>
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
        <translation>与未结账单一致</translation>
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
        <translation>未结账单</translation>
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
        <translation>财年 %@ · 设置 › 财年与结账</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>新财年 · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>新财年 · %@ · 余额从 0 重新开始</translation>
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
        <translation>截至 %@ 的财年利润 · 于 %@ 计入</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>自财年开始 · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>%@ 之前各财年的利润,由收入和费用计算得出 · 已计入期初余额</translation>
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
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>%ld 笔分录使用此账户（余额 %@），因此无法删除。请改为归档：其历史记录会保留在报表中。</translation>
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
    <message>
        <source>%ld rows</source>
        <translation>%ld 行</translation>
    </message>
    <message>
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>%ld 行没有可读的日期或金额，将被跳过：%@</translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>已跳过 %ld 笔 · 已在账簿中</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>已跳过 %ld 笔 · 在已结账期间</translation>
    </message>
    <message>
        <source>%ld transactions added to %@</source>
        <translation>已向 %2$@ 添加 %1$ld 笔交易</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 笔分录使用此账户（余额 %@），因此无法删除。请改为归档：其历史记录会保留在报表中。</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>1 row has no readable date or amount and will be skipped: %@</source>
        <translation>1 行没有可读的日期或金额，将被跳过：%@</translation>
    </message>
    <message>
        <source>1 transaction added to %@</source>
        <translation>已向 %@ 添加 1 笔交易</translation>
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
        <source>Amounts</source>
        <translation>金额</translation>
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
        <source>Bank and cash</source>
        <translation>银行和现金</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>银行和现金是“现金和银行”下的资产。卡是“信用卡”下的负债，显示为欠款。</translation>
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
        <translation>从对账单文件导入交易。规则会选择类别；Kelvo 也会从您之前的选择中学习。</translation>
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
        <source>Cards</source>
        <translation>卡</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>卡与现金分开列示：欠款显示为欠款，从不使用负号，也不从现金中扣除。</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>由您更改</translation>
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
        <source>Choose a category.</source>
        <translation>请选择类别。</translation>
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
        <source>Continue</source>
        <translation>继续</translation>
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
        <source>Couldn’t save</source>
        <translation>无法保存</translation>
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
        <source>Done</source>
        <translation>完成</translation>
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
        <translation>汇兑 · %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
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
        <translation>来自您的规则</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>在选择列表和“银行”中隐藏；保留在报表中。</translation>
    </message>
    <message>
        <source>Import %ld transactions</source>
        <translation>导入 %ld 笔交易</translation>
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
        <source>Import statement</source>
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
        <translation>贷方余额：您支付的多于消费的</translation>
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
    <message>
        <source>Like %ld past entries</source>
        <translation>与 %ld 笔过去的分录相同</translation>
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
        <source>Money in</source>
        <translation>收入</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>收入和支出分列</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>支出</translation>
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
        <source>New</source>
        <translation>新建</translation>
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
        <source>Nothing to pay</source>
        <translation>无需支付</translation>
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
    <message>
        <source>Review %ld rows</source>
        <translation>审核 %ld 行</translation>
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
        <translation>从您 %@ 的导入中保存的选择</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>已保存的选择</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>这些选择</translation>
    </message>
    <message>
        <source>These choices read 0 of %ld rows</source>
        <translation>这些选择在 %ld 行中读取了 0 行</translation>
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
        <source>Total cash</source>
        <translation>现金总额</translation>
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
        <translation>未实现汇兑 · %@</translation>
    </message>
    <message>
        <source>Use %@ · reads %ld rows</source>
        <translation>使用 %@ · 可读取 %ld 行</translation>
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
        <translation>您将支付给发卡机构的金额</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>没有 %@ 的 %@ 汇率，%@ 不计入现金且无法重估。</translation>
    </message>
    <message>
        <source>Your saved choices for %@ read 0 of %ld rows</source>
        <translation>您为 %@ 保存的选择在 %ld 行中读取了 0 行</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>按 %@</translation>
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
        <translation>例如 AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>例如 Mercury 支票账户</translation>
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
    <message>
        <source>%ld entries match “%@”.</source>
        <translation>%ld 笔分录与“%@”匹配。</translation>
    </message>
    <message>
        <source>%ld lines</source>
        <translation>%ld 行</translation>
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
    <message>
        <source>%ld voided</source>
        <translation>%ld 笔已作废</translation>
    </message>
    <message>
        <source>%ld voided entries</source>
        <translation>%ld 笔已作废分录</translation>
    </message>
    <message>
        <source>1 entry matches “%@”.</source>
        <translation>1 笔分录与“%@”匹配。</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>1 voided</source>
        <translation>1 笔已作废</translation>
    </message>
    <message>
        <source>1 voided entry</source>
        <translation>1 笔已作废分录</translation>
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
        <translation>账簿已结账至 %@。这些行无法更改。如需更正，请在 设置 › 财年与结账 中重新打开期间，或在未结账的月份过账一笔调整。</translation>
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
        <translation>以前年度收益并未过账：Kelvo 与试算平衡表和资产负债表一样，根据收入和费用计算出来，并在这里计入该科目。你的账簿不会有任何变化。</translation>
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
        <translation>费用科目在每个财年的第一天（%@）从零重新开始。以前年度的 %@ 属于资产负债表中的所有者权益，不属于此余额。</translation>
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
        <translation>收入科目在每个财年的第一天（%@）从零重新开始。以前年度的 %@ 属于资产负债表中的所有者权益，不属于此余额。</translation>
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
    <message>
        <source>Show %ld more lines</source>
        <translation>再显示 %ld 行</translation>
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
        <translation>支出、账单付款或取款</translation>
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
        <translation>每个财年从零开始</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>询问代理</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>导出副本…</translation>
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
        <translation>显示</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>账簿的财政年度被设为从第 %ld 个月开始，而该月份不存在，因此可选日期从%@起计算年度。</translation>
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
    <message>
        <source>%@ owed</source>
        <translation>欠款 %@</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries against the statement</source>
        <translation>%@ 根据对账单勾选了 %ld 笔分录</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries that match %@</source>
        <translation>%1$@ 勾选了 %2$ld 笔与 %3$@ 相符的分录</translation>
    </message>
    <message>
        <source>%ld entries in the books</source>
        <translation>账簿中有 %ld 笔分录</translation>
    </message>
    <message>
        <source>%ld left</source>
        <translation>还剩 %ld 笔</translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>此对账单上有 %ld/%ld 笔分录。</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>已勾选 %ld/%ld</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry</source>
        <translation>%ld 行对账单没有对应分录</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>%ld 行对账单没有对应分录（%@）。它们在摘要中，可随时添加。</translation>
    </message>
    <message>
        <source>%ld statements</source>
        <translation>%ld 份对账单</translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>已勾选 %ld 笔</translation>
    </message>
    <message>
        <source>1 entry in the books</source>
        <translation>账簿中有 1 笔分录</translation>
    </message>
    <message>
        <source>1 left</source>
        <translation>还剩 1 笔</translation>
    </message>
    <message>
        <source>1 statement</source>
        <translation>1 份对账单</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 行对账单（%1$@ · %2$@ · %3$@）看起来像 %5$@ 的 %4$@。摘要中可以勾选它。</translation>
    </message>
    <message>
        <source>1 statement line has no entry</source>
        <translation>1 行对账单没有对应分录</translation>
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
        <translation>由您添加</translation>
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
        <source>Couldn’t reopen</source>
        <translation>无法重新打开</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>无法开始</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>无法更新</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>涵盖 %@ – %@</translation>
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
        <translation>如果两者都在您的对账单上，请勾选它们。</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>如果它在您的对账单上，请勾选。</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>如果对账单显示利息、手续费或您未记录的扣款，请添加。同时检查对账单余额是否有输入错误。</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>对账中 · 已勾选 %ld/%ld</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>勾选将被清除。您的分录不会改变。</translation>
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
        <source>Nothing here</source>
        <translation>这里什么都没有</translation>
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
    <message>
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>未勾选：期间内有 %ld 笔分录，但没有一笔标记为在对账单上。</translation>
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
        <translation>或者把对账单发送给您的 AI 应用：它会替您勾选，供您核对。</translation>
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
        <source>Payments</source>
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
        <source>Reopen</source>
        <translation>重新打开</translation>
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
        <translation>已保存在您的账簿中；可从中断处继续。</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>搜索范围包括摘要、编号和金额。</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>显示全部</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>显示摘要</translation>
    </message>
    <message>
        <source>Split · %ld accounts</source>
        <translation>拆分 · %ld 个账户</translation>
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
        <translation>从您 %2$@ 对账单的期末余额 %1$@ 开始。</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>从 %@ 开始。</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>对账单</translation>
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
        <translation>差额为零。请检查勾选，然后完成：是否完成由您决定。</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>对账单和账簿都没有活动。</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>对账单比您勾选的多 %@。</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>对账单比您勾选的少 %@。</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>对账单显示的欠款比您勾选的少 %@。</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>对账单显示的欠款比您勾选的多 %@。</translation>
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
        <translation>勾选或添加仍缺少的项目；是否完成由您决定。</translation>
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
        <translation>卡片显示您欠的金额。如果显示为贷方余额，请输入负号。</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>卡片显示您欠的金额；如有贷方余额请加负号。</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>没有可勾选的项目时，完成需要您确认对账单也为空。</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>按今日汇率（%2$@）价值 %1$@</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>您已确认对账单没有交易；期间内的分录保持未勾选。</translation>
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
</context>
</TS>
