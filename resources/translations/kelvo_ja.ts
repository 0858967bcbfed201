<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Kelvo</name>
    <message>
        <source>Open in the panel</source>
        <translation>パネルで表示中</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>このコンピュータと同じ</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>%@ から応答がありません。アドレスを確認してください。</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>%@ から応答がありません。先に Ollama または LM Studio を起動してください。</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>1 行には借方か貸方のどちらかしか入力できません。</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>金額を負の値にすることはできません。もう一方の列を使ってください。</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>仕訳には 2 行以上が必要です。</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>別のプログラムが帳簿ファイルを変更し続けています。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>2 か所で変更</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>インポート先の銀行口座またはカード口座を選んでください。</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>取り消せませんでした</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>各行に借方または貸方の金額が必要です。</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>為替レートは 0 より大きくなければなりません。</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>各行の勘定科目を選んでください。</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>前の期間</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>次の期間</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>カスタム期間…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>%@以降</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>終了日が開始日より前です。%@以降の日付を選んでください。</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>バックアップに失敗しました</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ を期日に請求しました</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>支払いプランの %ld 回分を期日に請求しました</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>「%@」を開けませんでした</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>アップデートサーバーに接続できませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ が利用可能です</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>保存せずに終了しますか？</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>新機能を見る</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>ファイルはそのままです。サンプルの帳簿を表示しています（保存されません）。</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>Kelvo のロックをオンにする</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>帳簿のロックを解除する</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>支払いプランの分割分を請求できませんでした</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>四半期と年度は会計年度（%@開始）に従います · 設定 › 会計年度と締め</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>%@時点</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>前の月末</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>次の月末</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>日付を指定</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>月末を選択</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>日付を指定…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>月を選択</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>別のプログラムが「%@」に別の帳簿を置きました。変更はここに残っています。「コピーを書き出す」で別の場所に保存してください。</translation>
    </message>
    <message>
        <source>Another program used the same numbers meanwhile, so yours moved on: %@</source>
        <translation>その間に別のプログラムが同じ番号を使ったため、あなたの番号は次の番号に変わりました：%@</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>帳簿の名前</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>報告通貨</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>為替レート</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>締め日</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>税の設定</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>事業者情報</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>採番</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>統制勘定</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>投資の設定</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>セットアップのチェックリスト</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>エージェントの設定</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>予測の設定</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>企業評価</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>明細書のレイアウト</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>取引ファイルのレイアウト</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>変更を保存できませんでした</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>このまま切り替えると、保存されていない変更は失われます。「キャンセル」でこの帳簿を開いたままにして、もう一度試すかコピーを書き出せます。</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>このまま切り替える</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ があなたを待っています</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve</source>
        <translation>
            <numerusform>承認待ちの変更 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ があなたを待っています：%@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ があなたを待っています：変更 %ld 件</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ が %@ の設定を提案しました</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ が %ld 件の変更を行いました</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>%@; %@</source>
        <translation>%@; %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>確認</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts</source>
        <translation>
            <numerusform>勘定科目 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>期首残高 · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>期首残高</translation>
    </message>
    <message numerus="yes">
        <source>%ld contacts</source>
        <translation>
            <numerusform>取引先 %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld tax codes</source>
        <translation>
            <numerusform>税区分 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>事業者情報</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ は完了した銀行照合に含まれています。先にその照合を再び開いてください。</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>編集中にエージェントが %@ を変更しました。あなたの版を残しました。エージェントの変更はアクティビティログにあります。</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>借方（%@）と貸方（%@）は等しくなければなりません。</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>帳簿は %@ まで締められています。それより後の日付を選んでください。</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>%2$@ の %1$@ レートがありません。設定 → 通貨で追加してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>保存に失敗しました · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>「%@」を取り消しました</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>会計</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>債権債務年齢表</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>貸借対照表</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>銀行</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>支払請求書</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>帳簿</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>キャッシュフロー計算書</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>勘定科目表</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>取引先</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>総勘定元帳</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>インサイト</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>投資損益</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>投資</translation>
    </message>
    <message>
        <source>Investments [account group]</source>
        <translation>投資その他の資産</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>仕訳</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>プランナー</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>損益計算書</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>定期</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message numerus="yes">
        <source>%ld exchange rates</source>
        <translation>
            <numerusform>為替レート %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>変更を承認できませんでした</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>依頼の後に帳簿が変わりました。却下して、もう一度依頼してください。</translation>
    </message>
    <message numerus="yes">
        <source>Approved %ld changes</source>
        <translation>
            <numerusform>%ld 件の変更を承認しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>設定を適用できませんでした</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>%@ の設定を適用しました</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ を下書きとして用意しました</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>下書きを削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>請求書を作成できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>定期仕訳を作成できませんでした</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>期限のものはありません</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>すべての定期項目は %@ まで作成済みです。</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>確認待ちの下書き：%ld 件。自動で記帳：%ld 件。</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>作成した請求書：%@。</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>作成した支払請求書：%@。</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>作成した仕訳：%ld 件</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>%@ を記帳できませんでした</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Kelvo の帳簿（%@）</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>ゴミ箱に移動できませんでした</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>「%@」をゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>ゴミ箱を表示</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>このコンピュータにはこのユーザーのゴミ箱がありません。データフォルダが不明です。</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>「%@」にゴミ箱フォルダを作成できませんでした。</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>サンプル帳簿を作成できませんでした</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>ワークスペースを作成</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>ワークスペースを作成できませんでした</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>読み込んで統合</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>追加した項目：%ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>すでに帳簿にあるもの：%ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>お手元と異なるもの（お手元の版を残しました）：%ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>「%@」を読み込みました</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>そのファイルを読み込めませんでした</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>コピーを書き出す</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>下書き %@ を削除しますか？</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>アクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>%ld 件をすべて取り消しますか？</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>これらの変更が触れたすべての記録が元に戻ります。それぞれがやり直せる変更になります。</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>すべて取り消す</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ が %@ にこの変更を行いました。取り消すと、すべての記録が元に戻ります。やり直せる新しい変更 1 件になります。</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>対象の記録：%ld 件。</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>同じ記録へのその後の変更は上書きされます。</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>「%@」を取り消しますか？</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>それでも取り消す</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>変更を取り消す</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>%@ を取り除きますか？</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>取り消すと帳簿から完全になくなります。記録を残すには、代わりに無効にしてください。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>取り除く</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>代わりに無効にする</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>税金</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>試算表</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>今週</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>今四半期</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>前四半期</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>今年</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>年初来</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>過去12か月</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>先月末</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>前四半期末</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>昨年末</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>今年末</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>カスタム期間</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>この期間はすべて締め済みです</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>期間が正しくなるまで何も変わりません。ページは最後の正しい期間のままです。</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>資産</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>負債</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>純資産</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>収益</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>その他の勘定</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>この帳簿で使用中</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>よく使う通貨</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>すべての通貨</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>任意の色</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>画面から色を取得</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>この画面のヘルプ</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>対応が必要：%ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>対応が必要な項目はありません</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>AI パネルを開く（Ctrl+J）</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致する項目はありません</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>または欄に直接入力してください。</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 は完了した銀行照合に含まれています。先にその照合を再び開いてください。</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>編集中にエージェントが %1 を変更しました。あなたの版を残しました。エージェントの変更はアクティビティログにあります。</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>借方（%1）と貸方（%2）は等しくなければなりません。</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>保存に失敗しました · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>帳簿は %1 まで締められています。それより後の日付を選んでください。</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>%2 の %1 レートがありません。設定 → 通貨で追加してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>「%1」を取り消しました</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ は接続できます。もう一度試すよう依頼してください。</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ が Kelvo への接続を求めています</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ がワークスペースの作成を求めています</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ は接続できません</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>このコンピュータ上のプログラムが帳簿での作業を求めています。設定したばかりの場合にのみ許可してください。</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>別の帳簿として、選んだ .kelvo ファイルに保存します。</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>AI アプリは「AI エージェント」で与えたアクセス権で引き続き動作します。</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message numerus="yes">
        <source>Also move its %ld backups to the Trash</source>
        <translation>
            <numerusform>%ld 件のバックアップもゴミ箱に移動</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>別のプログラムがすでにこの名前を使っています。設定したばかりの場合にのみ許可してください。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>AI に質問</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>エージェントに質問：「%@」</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>帳簿の言語</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>帳簿の開始日</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>事業名</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>購入、売却、収益、手数料</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>できること</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>設定 → AI エージェントで変更</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>ロゴを選択</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>画像を選択…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>帳簿を締める</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>AI パネルを閉じる（Ctrl+J）</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>%@ までの帳簿を締めますか？</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>帳簿を締められませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>回答を保存できませんでした</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>ワークスペースを作成</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>ワークスペースを作成…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>「%@」を %@ のために作成しました</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>このコンピュータの中だけで完結する複式簿記。</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>ドラッグでサイズ変更 · ダブルクリックでリセット</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>会計年度の開始</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>折りたたみ</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>フリーランス</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>%@ を隠す</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>ワークスペースの一覧に追加されます。エージェントは「設定 → AI エージェント」で設定した権限で作業できます。</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Kelvo 帳簿</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo はロックされています</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>事業の種類</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>ログインパスワード</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>ゴミ箱に移動…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>「%@」をゴミ箱に移動しますか？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>初期の勘定科目と税コードの名前、および請求書の既定の言語です。アプリ自体の言語は変わらず、名前は後でいつでも変更できます。</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>簿記は初めてですか？</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>新しいワークスペース</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>ディスクに保存されていません</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>未保存 · サンプル</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>署名なし</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>設定で再び開くまで、その日以前の取引は追加も変更もできません。照合と支払いが済んだ月で締めるのがおすすめです。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>ワークスペースを開く</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>%@ を開いています…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>商品販売</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>税率（%）</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>「5分でわかる複式簿記」を読む</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>%@ の取引を記録</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>報告通貨</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>レポート、予算、目標は報告通貨を使います。勘定では他の通貨も扱えます。期首残高は帳簿の開始日の前日付になります。住所と税番号は設定チェックリストで追加します。</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>売上税</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>サンプル帳簿</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>保存済み · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>検索とコマンド（Ctrl+K）</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>検索、コマンド実行、AI に質問…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>サービス業</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>設定 → プライバシーとセキュリティ</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>%@ を表示</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>署名者</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>最小構成で始める</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>自分の帳簿を始める</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>初期の勘定科目表</translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>
            <numerusform>%ld 個の勘定科目で始まり、税コードはありません。後で「勘定科目表」で変更できます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>
            <numerusform>%ld 個の勘定科目と税コード %@ で始まります。後で変更できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>ワークスペースを切り替え</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>売上にかかる税</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>パスワードが違います。もう一度お試しください。</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>その記録は帳簿にもうないため、エディタを閉じました。</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>AI チャットはこのバージョンではまだ使えないため、質問は送信されませんでした。</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>AI チャットはこのバージョンではまだ使えません。</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>ファイルはゴミ箱に移動します。ゴミ箱を空にするまではファイルマネージャから戻せます。エージェントがワークスペースを削除することはできません。</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>このエディタはこのバージョンではまだ使えません。</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>この画面はこのバージョンではまだ使えません。</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>このバージョンはまだパスワードを確認できないため、ロックを解除できません。</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>確認のため %@ と入力してください</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>このコンピュータへのログインに使うパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロックを解除</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>消費税（VAT・GST）</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Kelvo へようこそ</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>「設定 → AI エージェント」で許可した操作を、一覧のすべてのワークスペースで</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>「設定 → AI エージェント」で許可した操作を、Kelvo で開いているワークスペースで</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>帳簿はこのコンピュータにのみ保存されます</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>プログラムごとに一度だけ確認します。別のプログラムが同じ名前を使うと、Kelvo は再度確認します。</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>例：Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>「%@」はこのバージョンではまだ使えません。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>勘定科目</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>資金口座</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>グループ名を変更</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>定期項目</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>取引先</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>税コード</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>支払を記録</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>返金を記録</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>納税を記録</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>税の還付を記録</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>申告済みにする</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>シナリオの変更</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>予算</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>銀行明細を読み込む</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>セットアップの提案</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>顧客明細</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>保有資産</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>価格を更新</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>取引を読み込む</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>仕訳を無効にする</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>AI プロバイダ</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>保留中の変更</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>企業価値</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>投資の設定</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>代理店、スタジオ、コンサルティング</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>店舗、EC、卸売</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>一人で受託業務</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Kelvo に必要な最小限だけ。残りは必要に応じて追加</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>税なし</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>例：8.25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>例：11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>勘定科目と取引先</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>請求書と支払請求書</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>仕訳</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>新しい取引</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>新しい請求書</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>新しい支払請求書</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>新しい定期項目</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>新しい勘定科目</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>新しい取引先</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>期日の下書きを作成</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>銀行明細を読み込む…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>新しい保有資産</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>取引を記録</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>証券会社から取引を読み込む…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>コピーを書き出す…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>自分の帳簿を始める</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>事業名を付け、勘定科目表と通貨を選びます。約2分です。</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>サンプルを見る</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>2年分の帳簿があるデザインスタジオ「Kelvo Studio」。ここでの操作はあなたの帳簿に影響しません。</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>ファイルを開く…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>バックアップ、会計士、または別のコンピュータからの .kelvo ファイル。</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>新しいワークスペース…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>サンプル帳簿を開く</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>事業者情報…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>「%@」の結果はありません</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>候補</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>グループなし</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>グループを検索または作成</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>グループ「%@」を作成</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>この種類のグループはまだありません。名前を入力して作成します。</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>この勘定の種類のグループのみ表示されます。</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>パスワードを確認できませんでした：%@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>第%ld回（全%ld回）</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ の残高 %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ in %@ [an amount in a month]</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ はどの支払請求書にも紐付いていません</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ はどの請求書にも紐付いていません</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>%@ の明細は %@ · 照合済み</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@ のため、残ります。</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>
            <numerusform>%ld 件の勘定が名前・コード・グループで「%@」に一致します。</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>アーカイブ済み %ld 件を非表示</translation>
    </message>
    <message numerus="yes">
        <source>%ld characters</source>
        <translation>
            <numerusform>%ld 文字</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries</source>
        <translation>
            <numerusform>%ld 件の仕訳</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>
            <numerusform>%ld 件の仕訳が使用しているため、種類は %@ のままです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld groups</source>
        <translation>
            <numerusform>%ld グループ</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld / %ld 件を表示</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ アーカイブ済み %ld 件</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>銀行・現金・カードの勘定は銀行画面に表示され、照合できます。</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>5 種類の勘定を、多くの事業者が報告する形でグループ分けしています。必要に応じて名前の変更・追加・アーカイブができ、取引・請求書・支払請求書を記録すると残高が入ります。</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>勘定を追加</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>ここに勘定を追加</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>解除するには別の銀行口座を追加してください。</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>%@ をアーカイブしますか？</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>アーカイブ済み</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>「アーカイブを表示」がオンのときはアーカイブ済みの勘定も検索します。</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>アーカイブ済みの勘定も検索します。</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>アーカイブ済み · 一覧や選択肢に表示されません。新しい記帳はできません。</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>アーカイブ…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>資産</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>資産 = 負債 + 純資産 + 収益 − 費用</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>資産が 負債 + 純資産 + 収益 − 費用 と一致しません。記帳済みの仕訳が貸借一致していません。</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>貸借一致</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>銀行</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>銀行口座</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>銀行・現金・カードの勘定は資産か負債です。指定するには資産または負債を選んでください。</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>支払請求書は仕入先への未払額をこの勘定に記帳します。</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>現金</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>現金勘定</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>まず勘定のフォームでこの役割を担う別の勘定を選んでください。</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>コードをコピー</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>勘定を削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>グループを削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>勘定を保存できませんでした</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>貸方</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>借方</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>%@ を削除しますか？</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>勘定を削除</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>削除…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>未払いの支払請求書と一致しません</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>未入金の請求書と一致しません</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>過年度</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>%@ の収益</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>%@ 以降の収益</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>過年度の利益 · 未記帳</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>勘定を編集</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>為替差損益</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>費用</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>為替レートによる損益はここに計上されます。</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>グループの操作</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>未使用を隠す</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>収益 − 費用</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>請求書は顧客からの未収額をこの勘定に記帳します。</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>勘定科目表、選択肢、レポートに表示されます。</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>仕訳がないため、ほかには何も変わりません。アクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>仕訳はありません。</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>一覧や選択肢から外れ、新しい記帳はできなくなります。履歴は帳簿とすべてのレポートに残り、「復元」で戻せます。</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>
            <numerusform>%ld 件の勘定は残り、グループから外れます。帳簿は何も変わりません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>
            <numerusform>%ld 件の仕訳と %@ は、引き続き %@ とすべてのレポートに含まれます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>勘定は残り、グループから外れます。帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>残高 %@ は引き続き合計に含まれます。</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>仕訳と %@ は、引き続き %@ とすべてのレポートに含まれます。</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>唯一の銀行口座のため、銀行画面と取引に必要です。</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>最終仕訳</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>最終照合</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>勘定科目表について</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>負債</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>この役割を担う間はロックされます。</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>一致</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>統合…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>ほとんどの勘定は 1 つだけです。複数通貨のウォレットは複数を持てます。</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>名前を入力すると追加できます</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>名前・コード・グループを検索しました。</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>未照合</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>%@ の新しい勘定</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>次の空き番号</translation>
    </message>
    <message>
        <source>No</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>この勘定を使う仕訳はまだないため、削除できます。</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>仕訳はまだありません</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>この勘定はまだ使われていないため、… メニューから削除できます。</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>この勘定はまだ使われていません。アプリの役割を担っているため残ります。</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>未設定：帳簿の通貨 %@ で記帳されます。</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>通常残高</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>未実施</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>まだ何も記帳されていないため、すべての勘定が未使用です。</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>表示する項目はありません</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>%@ の差</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>唯一の銀行口座</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>元帳で開く</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>選択するか、名前を入力して作成します。</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>過年度の利益です。収益と費用は会計年度ごとにリセットされるため、この行で帳簿の貸借を一致させます。記帳はされません。</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>グループを削除…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>グループ「%@」を削除しますか？</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>グループ名を変更…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>名前・コード・グループを検索</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>名前・コード・グループ名を検索中</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>アーカイブを表示</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>アーカイブ済みの勘定を表示</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>銀行画面に表示され、照合できます。</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>%@ の支出</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>%@ 以降の支出</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>支払請求書で使用</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>請求書で使用</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>名前は変更できますが、この役割を担う間は削除・アーカイブ・種類の変更はできません。</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>最初の勘定科目表</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>例：ソフトウェア利用料</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>グループのメニューから</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>グループ名が一致</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>過払い</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>最終 %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>仕訳なし</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>%@ 以降なし</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>仕訳 1 件</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>開いている間は表示</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>ここにある勘定はすべて未使用です。表示するには「未使用を隠す」をオフにしてください。</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ は %@ に既にあります。</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ はなくなり、その勘定はコード・名前・履歴をそのまま保ちます。帳簿は何も変わりません。</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts in %@</source>
        <translation>
            <numerusform>%ld 件の勘定（%@）</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>グループを選択</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>グループを統合できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>グループ名を変更できませんでした</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>統合先</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>統合</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>%@ を統合…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>%@ に統合</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>%@ のグループのみ表示されます。</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld accounts.</source>
        <translation>
            <numerusform>%ld 件すべての勘定で名前を変更します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>その勘定で名前を変更します。</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>%@ に統合先のグループはほかにありません。名前を変更して作成してください。</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>下書き</translation>
    </message>
    <message numerus="yes">
        <source>%ld pages</source>
        <translation>
            <numerusform>%ldページ</numerusform>
        </translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>請求書全体</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>支払依頼 · 第%ld回（全%ld回）</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDFを書き出す</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>帳簿にもうありません</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>この書類は削除されたか、取り消されました。</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>プレビューを作成できませんでした</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>代わりに「PDFを書き出す」をお試しください。</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>書き出せませんでした</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>PDFをパスワードで保護</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>パスワードがないと開けません。パスワードはメッセージや電話で別に伝えてください。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>6文字以上にしてください。</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>パスワードは6文字以上にするか、「PDFをパスワードで保護」のチェックを外してください。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>PDFとまったく同じ表示</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>ページ全体を表示するか、100%で表示</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld 件の支払請求書が未払いです（%@）：%@。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld 件の請求書が未入金です（%@）：%@。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 件の支払請求書が未払いです（%@）：%@。</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 件の請求書が未入金です（%@）：%@。</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>計上済みの支払請求書は引き続き %@ で精算されます。支払・返金・クレジットノートは計上時の勘定を消し込みます。</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>勘定を選択</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>勘定を切り替えられませんでした</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>今後、新しい支払請求書はすべて未払額を %@ に記帳します。</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>今後、新しい請求書はすべて顧客の未収額を %@ に記帳します。</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>今後、為替差損益は %@ に計上されます。</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>この役割の移管先</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>発行済みの請求書は引き続き %@ で精算されます。入金・返金・クレジットノートは発行時の勘定を消し込みます。</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>この役割を担える勘定はまだほかにありません。先に同じ種類の勘定を追加してください。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>過去の仕訳は移動しません。%@ は残高 %@ と履歴をそのまま保ちます。</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>切り替え…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>それらはそちらで精算されるため、しばらくは両方の勘定に残高があります。債権債務年齢表とパネルのチェックで合算されます。</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>%@ を使用</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>%@ を支払請求書に使用</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>%@ を支払請求書に使用しますか？</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>%@ を為替差損益に使用しますか？</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>%@ を請求書に使用</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>%@ を請求書に使用しますか？</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>ここでいつでも元に戻せます。</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo が次の操作を行おうとしています：%@。</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>許可するには、ログインパスワードを入力してください。</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · レートなし</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>最近の動き</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>%@ 換算</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ はすべての請求書の区切り記号を固定しているため、この%@の請求書は %@ と書かれ、%@ ではありません。</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>この請求書は%@・%@なので、金額は %@ と書かれます。</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>帳簿は%@のままです（%@）。</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>この請求書での金額の書き方</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@（対象 %@）</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>承認者</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>口座名義</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>口座番号</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>請求額</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>今回のお支払い額</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>金額（文字）</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>支払済額</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>%@ 様</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>銀行</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>銀行口座は請求書の発行後に印刷されます。</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>支払請求書</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>%@ からの支払請求書</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>%@ に全額請求済み、分割でのお支払い</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>請求先</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>支店、SWIFT または IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>前ページより繰越</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>次ページへ繰越</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>契約総額</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>クレジットノート</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>クレジット合計</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>充当済み</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>日付・氏名・署名</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>下書き · まだ発行されていません。お支払いにならないでください。</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>支払期限</translation>
    </message>
    <message>
        <source>For</source>
        <translation>宛先</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>社内控え</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>仕入先の支払請求書の社内控えです。</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>請求書 %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>請求書合計</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>発行日</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>この後の残額</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>残りのお支払い</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>次回のお支払い</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>%@ の銀行口座が設定されていません。支払先は %@ にお問い合わせください。</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>お支払いは以上です</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>番号は発行時に付与されます</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>%@ に全額お支払いいただきました。ありがとうございました。</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>これまでの支払額</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>一部支払済み</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>お振込先</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>銀行振込でのお支払い</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>支払計画</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>支払依頼</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>お支払いは古い回から充当されます。</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>ご不明な点は %@ まで</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>見積書</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>%@ / %@ 受領 · %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参照番号</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>返金額</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>送付日</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>印・署名</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>小計</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>小計 · 割引込み</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>税番号 %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>登録番号 %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>支払条件</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld回払い</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld回払い、全額請求済み</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>お取引ありがとうございます。</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>このクレジットノート</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>このクレジットノートは請求書 %@ を減額します。</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>この請求書は無効になりました。お支払いにならないでください。</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>このお支払いで請求書 %@ は完済となります。</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>今回の請求</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>その後</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>合計（%@）</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>今回のお支払い合計</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>有効期限</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>仕入先クレジット</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>続き</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>社内控え</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>第%ld回（全%ld回）</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>この勘定に直接記帳した仕訳はどの支払請求書にも属さないため、支払うべきものとして表示されません。</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>この勘定に直接記帳した仕訳はどの請求書にも属さないため、誰にも支払いが求められません。請求書を使うか、別の勘定に記帳してください。</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>帳簿上</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>未払いの支払請求書と一致</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>未入金の請求書と一致</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>書類に紐付いていない額</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>未払いの支払請求書</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>未入金の請求書</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>%@・%@で %@ 向けに印刷されます。アプリの画面は %@ のままです。</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>残高</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>帳簿の開始前</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>クリックして元帳を開く</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>月末残高</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>月次合計</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>帳簿開始 %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ はまだ始まっていません。この期間の日付の明細は、記帳されるとここに表示されます。</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>%@ まで締め済み · 上の明細は変更できません</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>期末残高 · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>会計年度 %@ · 設定 › 会計年度と締め</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>新しい会計年度 · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>新しい会計年度 · %@ · 残高は 0 から始まります</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>%@ には明細がありません。残高は変わっていません。</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>期首残高 · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>%@ に終了した会計年度の利益 · %@ に加算</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>会計年度の初めから · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>%@ より前の全会計年度の利益（収益と費用から算出）· 期首残高に含まれます</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>帳簿の会計年度は存在しない %ld 月に始まるよう設定されているため、選べる日付は %@ から年を数えます。</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>ブランドを変更できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>言語を変更できませんでした</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>顧客の言語 · %@</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>エージェント</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>エージェントに質問</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>コピーを書き出す…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>この画面のヘルプ</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>サイドバーを隠す</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>読み込んで統合…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>銀行明細を読み込む…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Kelvo ヘルプ</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>新しい取引…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>新しいワークスペース…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>新しいサンプル帳簿を開く</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>やり直す：%@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>検索とコマンド…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>サイドバーを表示</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>ワークスペースを切り替え…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>取り消す：%@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>%@ created “%@”</source>
        <translation>%@ が「%@」を作成しました</translation>
    </message>
    <message>
        <source>%@ per 1 %@</source>
        <translation>1 %2$@ あたり %1$@</translation>
    </message>
    <message>
        <source>%@ proposes a setup for %@</source>
        <translation>%@ が %@ のセットアップを提案しています</translation>
    </message>
    <message>
        <source>%@ rate on %@</source>
        <translation>%@ のレート（%@）</translation>
    </message>
    <message>
        <source>1 problem to fix</source>
        <translation>修正が必要な問題が 1 件</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>勘定科目</translation>
    </message>
    <message>
        <source>Accounts [money accounts]</source>
        <translation>口座</translation>
    </message>
    <message>
        <source>Accounts &amp; settings</source>
        <translation>勘定科目と設定</translation>
    </message>
    <message>
        <source>Accounts, entries, reports, activity, contacts</source>
        <translation>勘定科目、仕訳、レポート、アクティビティ、取引先</translation>
    </message>
    <message>
        <source>Add and change brands; delete only brands without invoices</source>
        <translation>ブランドの追加と変更。削除は請求書のないブランドのみ</translation>
    </message>
    <message>
        <source>Add and edit customers and vendors</source>
        <translation>顧客と仕入先の追加と編集</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>住所</translation>
    </message>
    <message>
        <source>Agents are waiting for you</source>
        <translation>エージェントがあなたを待っています</translation>
    </message>
    <message>
        <source>An agent</source>
        <translation>エージェント</translation>
    </message>
    <message>
        <source>Apply setup</source>
        <translation>セットアップを適用</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>承認</translation>
    </message>
    <message>
        <source>Approve all (%ld)</source>
        <translation>すべて承認（%ld）</translation>
    </message>
    <message>
        <source>Balanced · Apply will post one opening entry dated %@</source>
        <translation>貸借一致 · 適用すると %@ 付の開始仕訳を 1 件計上します</translation>
    </message>
    <message>
        <source>Balances on %@ · the books start %@</source>
        <translation>%@ 時点の残高 · 帳簿の開始日 %@</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Chart of accounts, opening balances, tax codes, business details</source>
        <translation>勘定科目表、期首残高、税コード、事業者情報</translation>
    </message>
    <message>
        <source>Create, edit, issue, credit and void them; payments and refunds</source>
        <translation>作成、編集、発行、クレジット、取消。入金と返金</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>却下</translation>
    </message>
    <message numerus="yes">
        <source>Decline %ld changes?</source>
        <translation>
            <numerusform>%ld 件の変更を却下しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Decline all</source>
        <translation>すべて却下</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差額</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Discard the setup from %@?</source>
        <translation>%@ のセットアップを破棄しますか？</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Holdings, trades, prices and month-end revaluation</source>
        <translation>保有資産、取引、価格、月末の再評価</translation>
    </message>
    <message>
        <source>Income tax rate</source>
        <translation>所得税率</translation>
    </message>
    <message>
        <source>Invoice language</source>
        <translation>請求書の言語</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Legal name</source>
        <translation>正式名称</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>New account %@ needs a name and a type (asset, liability, equity, income or expense).</source>
        <translation>新しい勘定科目 %@ には名前と種類（資産、負債、純資産、収益、費用）が必要です。</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>新しい値</translation>
    </message>
    <message>
        <source>No %@ rate for %@. Add one to rates or give the line a rate.</source>
        <translation>%@ の %@ のレートがありません。レートに追加するか、行にレートを指定してください。</translation>
    </message>
    <message>
        <source>No account with code %@, and the proposal doesn’t add one.</source>
        <translation>コード %@ の勘定科目はなく、提案でも追加されていません。</translation>
    </message>
    <message>
        <source>Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over again.</source>
        <translation>何も適用されません。%@ には破棄されたことが伝えられます。ファイルはそのまま残り、もう一度渡すことができます。</translation>
    </message>
    <message>
        <source>Nothing in them is made. The agents are told they were declined.</source>
        <translation>何も実行されません。エージェントには却下されたことが伝えられます。</translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation>待機中のものはありません。</translation>
    </message>
    <message>
        <source>Opening balances are dated</source>
        <translation>期首残高の日付</translation>
    </message>
    <message>
        <source>Opening balances need a date: the day before the books start.</source>
        <translation>期首残高には日付が必要です：帳簿の開始日の前日です。</translation>
    </message>
    <message>
        <source>Opening balances on %@ are in a closed period (closed through %@).</source>
        <translation>%@ の期首残高は締め済みの期間に入っています（%@ まで締め済み）。</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ are dated on or before it.</source>
        <translation>%@ の期首残高は他のすべての仕訳より前である必要がありますが、%@ がその日以前の日付です。</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ is dated on or before it.</source>
        <translation>%@ の期首残高は他のすべての仕訳より前である必要がありますが、%@ がその日以前の日付です。</translation>
    </message>
    <message>
        <source>Other accounts already in the books stay as they are: %ld.</source>
        <translation>帳簿にあるその他の勘定科目はそのままです：%ld 件。</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>計画</translation>
    </message>
    <message>
        <source>Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can undo from Activity.</source>
        <translation>プレビュー · 適用するまで何も記録されません。適用すると %@ によるものとして 1 件の変更になり、アクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロフィール</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Read books &amp; reports</source>
        <translation>帳簿とレポートの閲覧</translation>
    </message>
    <message>
        <source>Record and import transactions, categories, rates, rules</source>
        <translation>取引とカテゴリ、レート、ルールの記録と取り込み</translation>
    </message>
    <message>
        <source>Record, edit, post and void entries</source>
        <translation>仕訳の記録、編集、計上、取消</translation>
    </message>
    <message>
        <source>Recurring items, budgets, goals and scenarios</source>
        <translation>定期項目、予算、目標、シナリオ</translation>
    </message>
    <message>
        <source>Registration number</source>
        <translation>登記番号</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Tax &amp; settings</source>
        <translation>税と設定</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>税番号</translation>
    </message>
    <message>
        <source>Tax code %@ needs a liability account for the tax (payable_account_code).</source>
        <translation>税コード %@ には税金用の負債勘定（payable_account_code）が必要です。</translation>
    </message>
    <message>
        <source>The balances were %@ short on the credit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>残高は貸方が %@ 不足していたため、差額は %@ に計上されます。会計士の数字と照合してください。後で仕訳で振り替えることもできます。</translation>
    </message>
    <message>
        <source>The balances were %@ short on the debit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>残高は借方が %@ 不足していたため、差額は %@ に計上されます。会計士の数字と照合してください。後で仕訳で振り替えることもできます。</translation>
    </message>
    <message>
        <source>The fiscal year can’t start in month %ld; use %ld–%ld.</source>
        <translation>会計年度を %ld 月から始めることはできません。%ld–%ld を使用してください。</translation>
    </message>
    <message>
        <source>The proposal couldn’t be checked: ask %@ to send it again.</source>
        <translation>提案を確認できませんでした：%@ にもう一度送るよう依頼してください。</translation>
    </message>
    <message>
        <source>This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.</source>
        <translation>このままでは適用できません：%@ %@ に修正を依頼するか、破棄してください。</translation>
    </message>
    <message>
        <source>Tick statement lines against the books; finishing needs Allow</source>
        <translation>明細行を帳簿と照合。完了には「許可」が必要</translation>
    </message>
    <message>
        <source>Total · %@</source>
        <translation>合計 · %@</translation>
    </message>
    <message>
        <source>Transactions &amp; categories</source>
        <translation>取引とカテゴリ</translation>
    </message>
    <message>
        <source>Was %@</source>
        <translation>変更前：%@</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>You asked to approve these kinds of changes yourself. Each was checked against the books; approving makes it exactly as shown.</source>
        <translation>これらの種類の変更は自分で承認するよう設定されています。それぞれ帳簿と照合済みで、承認すると表示どおりに実行されます。</translation>
    </message>
    <message>
        <source>%@ + %@ interest back · or renew it</source>
        <translation>%1$@ + 利息 %2$@ が戻ります · または更新</translation>
    </message>
    <message>
        <source>%@ / mo</source>
        <translation>%@ / 月</translation>
    </message>
    <message>
        <source>%@ above %@</source>
        <translation>%1$@ が %2$@ 以上</translation>
    </message>
    <message>
        <source>%@ back · or renew it</source>
        <translation>%@ が戻ります · または更新</translation>
    </message>
    <message>
        <source>%@ back, with interest</source>
        <translation>%@ が利息付きで戻ります</translation>
    </message>
    <message>
        <source>%@ bill due %@</source>
        <translation>%1$@ の支払請求書、期日 %2$@</translation>
    </message>
    <message>
        <source>%@ days</source>
        <translation>%@ 日</translation>
    </message>
    <message>
        <source>%@ down to %@</source>
        <translation>%1$@ を %2$@ まで下げる</translation>
    </message>
    <message>
        <source>%@ drafted %@</source>
        <translation>%1$@ が %2$@ を下書きしました</translation>
    </message>
    <message>
        <source>%@ has no price yet</source>
        <translation>%@ にはまだ価格がありません</translation>
    </message>
    <message>
        <source>%@ in investments</source>
        <translation>投資 %@</translation>
    </message>
    <message>
        <source>%@ is a draft</source>
        <translation>%@ は下書きです</translation>
    </message>
    <message>
        <source>%@ is due %@</source>
        <translation>%1$@ の期日は %2$@ です</translation>
    </message>
    <message>
        <source>%@ is overdue</source>
        <translation>%@ は期限超過です</translation>
    </message>
    <message>
        <source>%@ matures %@</source>
        <translation>%1$@ は %2$@ に満期</translation>
    </message>
    <message>
        <source>%@ monthly recurring revenue</source>
        <translation>月次定期収益 %@</translation>
    </message>
    <message>
        <source>%@ months</source>
        <translation>%@ か月</translation>
    </message>
    <message>
        <source>%@ net income a month</source>
        <translation>月の純利益 %@</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%1$@ / %2$@</translation>
    </message>
    <message>
        <source>%@ over budget</source>
        <translation>%@ が予算超過</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>未払い %@</translation>
    </message>
    <message>
        <source>%@ owed so far</source>
        <translation>現在までの未払い %@</translation>
    </message>
    <message>
        <source>%@ pays interest %@</source>
        <translation>%1$@ は %2$@ に利息を支払います</translation>
    </message>
    <message>
        <source>%@ price is a month old</source>
        <translation>%@ の価格は1か月前のものです</translation>
    </message>
    <message>
        <source>%@ revenue a month</source>
        <translation>月の売上 %@</translation>
    </message>
    <message>
        <source>%@ under %@</source>
        <translation>%1$@ を %2$@ 未満に</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps to look over</source>
        <translation>
            <numerusform>確認する AI アプリの変更 %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve or decline</source>
        <translation>
            <numerusform>承認または却下する変更 %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings at market haven’t been revalued for the month end</source>
        <translation>
            <numerusform>時価評価の保有資産 %ld 件が月末に再評価されていません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices overdue</source>
        <translation>
            <numerusform>期限超過の請求書 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>All clear. Nothing needs you right now.</source>
        <translation>すべて完了。今は対応が必要なものはありません。</translation>
    </message>
    <message>
        <source>Already in your books · each can be undone</source>
        <translation>すでに帳簿に反映済み · それぞれ取り消せます</translation>
    </message>
    <message>
        <source>Cash above %@</source>
        <translation>現預金 %@ 以上</translation>
    </message>
    <message>
        <source>Cash covers %@ months of costs</source>
        <translation>現預金で %@ か月分の費用をまかなう</translation>
    </message>
    <message>
        <source>Cash stays above %@</source>
        <translation>現預金を %@ 以上に保つ</translation>
    </message>
    <message>
        <source>Close %@</source>
        <translation>%@ を締める</translation>
    </message>
    <message>
        <source>Code %@</source>
        <translation>コード %@</translation>
    </message>
    <message>
        <source>Couldn’t revalue the investments</source>
        <translation>投資を再評価できませんでした</translation>
    </message>
    <message>
        <source>Customers pay within %@ days</source>
        <translation>顧客が %@ 日以内に支払う</translation>
    </message>
    <message>
        <source>From AI apps</source>
        <translation>AI アプリから</translation>
    </message>
    <message>
        <source>Goal behind</source>
        <translation>目標が遅れています</translation>
    </message>
    <message>
        <source>Guardrail breached</source>
        <translation>ガードレールを逸脱しました</translation>
    </message>
    <message>
        <source>Its value on Investments and in your reports is out of date</source>
        <translation>投資とレポートでの評価額が古くなっています</translation>
    </message>
    <message>
        <source>Keep %@ under %@ a month</source>
        <translation>%1$@ を月 %2$@ 未満に抑える</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>お金</translation>
    </message>
    <message>
        <source>No changes yet</source>
        <translation>まだ変更はありません</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Open Kelvo to confirm it. %@</source>
        <translation>Kelvo を開いて確定してください。%@</translation>
    </message>
    <message>
        <source>Open Kelvo to make it. %@</source>
        <translation>Kelvo を開いて作成してください。%@</translation>
    </message>
    <message>
        <source>Open all activity</source>
        <translation>すべてのアクティビティを開く</translation>
    </message>
    <message>
        <source>Overdue invoices under %@ of receivables</source>
        <translation>期限超過の請求書を売掛金の %@ 未満に</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>支払う</translation>
    </message>
    <message>
        <source>Quote %@ expires %@</source>
        <translation>見積書 %1$@ の有効期限 %2$@</translation>
    </message>
    <message>
        <source>Reconcile your banks and lock the month. %@</source>
        <translation>銀行を照合して月を締めてください。%@</translation>
    </message>
    <message>
        <source>Recurring entry ready: %@</source>
        <translation>定期仕訳の準備完了：%@</translation>
    </message>
    <message>
        <source>Reminder: %@</source>
        <translation>リマインダー：%@</translation>
    </message>
    <message>
        <source>Renew it or move the money.</source>
        <translation>更新するか、資金を移してください。</translation>
    </message>
    <message>
        <source>Repeating bill due: %@</source>
        <translation>定期の支払請求書の期日：%@</translation>
    </message>
    <message>
        <source>Repeating invoice due: %@</source>
        <translation>定期請求書の期日：%@</translation>
    </message>
    <message>
        <source>Revalue</source>
        <translation>再評価</translation>
    </message>
    <message numerus="yes">
        <source>Revalue %ld holdings at %@ market prices?</source>
        <translation>
            <numerusform>%2$@ の時価で保有資産 %1$ld 件を再評価しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Revalue 1 holding at %@ market prices?</source>
        <translation>%@ の時価で保有資産 1 件を再評価しますか？</translation>
    </message>
    <message>
        <source>Revalue investments for %@</source>
        <translation>%@ の投資を再評価</translation>
    </message>
    <message>
        <source>Send a reminder if you need to.</source>
        <translation>必要に応じて催促を送ってください。</translation>
    </message>
    <message>
        <source>Tax deadline %@: %@</source>
        <translation>税の期限 %@: %@</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update prices so values and month end stay right.</source>
        <translation>評価額と月末が正しくなるよう価格を更新してください。</translation>
    </message>
    <message>
        <source>spending</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>要対応</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@はまだ始まっていません</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ には無効にした仕訳が%ld件あるだけです。残高には含まれず、取引に取り消し線付きで表示されます（無効を表示）。</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ には無効にした仕訳が1件あるだけです。残高には含まれず、取引に取り消し線付きで表示されます（無効を表示）。</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ には無効にした仕訳しかありません。取り消し線付きで表示され、合計にも残高にも含まれません。</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries match “%@”.</source>
        <translation>
            <numerusform>%ld件の仕訳が「%@」に一致します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld lines</source>
        <translation>
            <numerusform>%ld行</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld / %ld 勘定が一致 · %ld件非表示</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld / %ld件</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld / %ld 行が「%@」に一致</translation>
    </message>
    <message numerus="yes">
        <source>%ld voided</source>
        <translation>
            <numerusform>無効 %ld件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries</source>
        <translation>
            <numerusform>無効にした仕訳 %ld件</numerusform>
        </translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>検索はすべての日付が対象です</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>追加した人</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>借方と貸方で勘定を調整（現金の動きなし）</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>すべての勘定</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>資産勘定 · 通常残高は借方</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>残高には一致しない行も含め、勘定のすべての行が含まれます。</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>銀行入金</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>銀行出金</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>2つの口座間</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>帳簿は%@まで締められています。これらの行は変更できません。修正するには、設定 › 会計年度と締めで期間を再開するか、締めていない月に調整仕訳を記帳してください。</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>変更した人</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>締め済み</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>%@まで締め済み</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>期末 · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>貸</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>貸方</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>貸方 · 一致分</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>借方 = 貸方</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>借方</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>借方 · 一致分</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>差額 %@</translation>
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
        <translation>%@ が下書き</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>過年度の利益は記帳されていません。Kelvoが試算表や貸借対照表と同じように収益と費用から計算し、ここでこの勘定に加えています。帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>編集済み</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>手入力</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>この日付以前の仕訳は変更できません。設定で再開してください。</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>純資産勘定 · 通常残高は貸方</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>費用勘定 · 通常残高は借方</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>費用勘定は各会計年度の初日（%@）にゼロから始まります。過年度の%@は貸借対照表の純資産に含まれ、この残高には含まれません。</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出し…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>取り込み · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>%@を含む（%@）</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>収益勘定 · 通常残高は貸方</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>収益勘定は各会計年度の初日（%@）にゼロから始まります。過年度の%@は貸借対照表の純資産に含まれ、この残高には含まれません。</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>振替仕訳</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>振替仕訳 · 勘定間で金額を振り替え、現金の動きなし</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>仕訳の行</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>仕訳</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>負債勘定 · 通常残高は貸方</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>明細</translation>
    </message>
    <message>
        <source>Lines [count]</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>この期間の日付の行は、記帳され次第ここに表示されます。</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>%@ が作成</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>%@の損益計算書と一致</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>差引</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>純増減</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>仕訳はありません</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>まだ取引はありません</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>不一致</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>一致するものはありません</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>%@から%@の間に記帳はありません。</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>総勘定元帳で開く · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>取引で開く</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>総勘定元帳から開きました · %@、%@。戻るとそこに戻ります。</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>期首 · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>照合済み</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>入出金や振替仕訳は「新しい取引」（Ctrl+Shift+N）で記録します。</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>定期 · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>売上、入金、預け入れ</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>摘要、番号、取引先を検索</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>摘要、番号、取引先、勘定、金額を検索</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>すべての日付を検索中</translation>
    </message>
    <message numerus="yes">
        <source>Show %ld more lines</source>
        <translation>
            <numerusform>さらに%ld行を表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>さらに1行を表示</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>行を減らして表示</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>無効を表示</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>作成元</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>支出、支払請求書の支払い、引き出し</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>分割 · %@ 他%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>すべての日付を検索しました。</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>すべての日付の摘要、番号、取引先、相手勘定、金額を検索しました。</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>貸方合計</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>借方合計</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>振替</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>別の期間、勘定、検索語をお試しください。</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>%@ によるこの変更を取り消す</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>無効にした仕訳は取り消し線付きで帳簿に残り、集計されません。</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>済み · 明細 %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>全行</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>%@を保有、仕訳ごとのレートで%@表示</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>/ %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>会計年度ごとにゼロから</translation>
    </message>
    <message>
        <source>%@ back</source>
        <translation>%@ の返金</translation>
    </message>
    <message>
        <source>%@ billed</source>
        <translation>%@ 請求済み</translation>
    </message>
    <message>
        <source>%@ changed while you were editing</source>
        <translation>編集中に %@ が変更されました</translation>
    </message>
    <message>
        <source>%@ due back to you</source>
        <translation>%@ が返金されます</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or enter a vendor credit.</source>
        <translation>%@ には支払またはクレジットがあります。内容、メモ、今後の日付はまだ変更できます。金額を変えるには、先に支払を取り除くか、仕入先クレジットを入力してください。</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or issue a credit note.</source>
        <translation>%@ には支払またはクレジットがあります。内容、メモ、今後の日付はまだ変更できます。金額を変えるには、先に支払を取り除くか、クレジットノートを発行してください。</translation>
    </message>
    <message>
        <source>%@ is already used</source>
        <translation>%@ は使用済みです</translation>
    </message>
    <message>
        <source>%@ is owed %@</source>
        <translation>%@ に %@ を返金</translation>
    </message>
    <message>
        <source>%@ left</source>
        <translation>残り %@</translation>
    </message>
    <message>
        <source>%@ left of %@</source>
        <translation>%2$@ のうち残り %1$@</translation>
    </message>
    <message>
        <source>%@ left to pay</source>
        <translation>残額 %@</translation>
    </message>
    <message>
        <source>%@ left to pay [money in]</source>
        <translation>未回収 %@</translation>
    </message>
    <message>
        <source>%@ more than is owed</source>
        <translation>未払額より %@ 多い</translation>
    </message>
    <message>
        <source>%@ over the total %@</source>
        <translation>合計 %2$@ を %1$@ 超過</translation>
    </message>
    <message>
        <source>%@ owed back</source>
        <translation>返金額 %@</translation>
    </message>
    <message>
        <source>%@ owes you %@: credits came after you had paid in full. Record the refund when it reaches your bank.</source>
        <translation>%@ から %@ の返金があります。全額支払った後にクレジットが届きました。返金が口座に入ったら記録してください。</translation>
    </message>
    <message>
        <source>%@ paid of %@</source>
        <translation>%2$@ のうち %1$@ 支払済み</translation>
    </message>
    <message>
        <source>%@ received of %@</source>
        <translation>%2$@ のうち %1$@ 入金済み</translation>
    </message>
    <message>
        <source>%@ short of the total %@</source>
        <translation>合計 %2$@ に %1$@ 不足</translation>
    </message>
    <message>
        <source>%@ was already paid, so a refund is now due.</source>
        <translation>%@ は支払済みのため、返金が必要です。</translation>
    </message>
    <message>
        <source>%@ was already paid, so they owe you a refund.</source>
        <translation>%@ は支払済みのため、返金を受け取れます。</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills</source>
        <translation>
            <numerusform>支払請求書 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld d</source>
        <translation>%ld日</translation>
    </message>
    <message numerus="yes">
        <source>%ld days</source>
        <translation>
            <numerusform>%ld日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before</source>
        <translation>
            <numerusform>%ld日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days late</source>
        <translation>
            <numerusform>%ld日遅れ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days left</source>
        <translation>
            <numerusform>残り%ld日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay once issued</source>
        <translation>
            <numerusform>発行後%ld日以内に支払</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts</source>
        <translation>
            <numerusform>下書き %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices</source>
        <translation>
            <numerusform>請求書 %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld open</source>
        <translation>
            <numerusform>未払い %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld pages · not saved yet</source>
        <translation>
            <numerusform>%ld ページ · 未保存</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld paid</source>
        <translation>
            <numerusform>決済済み %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quotes</source>
        <translation>
            <numerusform>見積書 %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld terms</source>
        <translation>
            <numerusform>%ld 回</numerusform>
        </translation>
    </message>
    <message>
        <source>10% or 500</source>
        <translation>10% または 500</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2週間</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ is due on %@.</source>
        <translation>請求書 %1$@（%2$@）のお支払期限は %3$@ です。念のためお知らせいたします。</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ was due on %@.</source>
        <translation>請求書 %1$@（%2$@）のお支払期限は %3$@ でした。念のためお知らせいたします。</translation>
    </message>
    <message>
        <source>A quote is the price you send before the work starts. When the customer says yes, turn it into an invoice in one click.</source>
        <translation>見積書は作業前に送る価格です。顧客が了承したら、ワンクリックで請求書にできます。</translation>
    </message>
    <message>
        <source>A quote isn’t in your books. When the customer says yes, turn it into an invoice.</source>
        <translation>見積書は帳簿に載りません。顧客が了承したら請求書にしてください。</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>承諾済み</translation>
    </message>
    <message>
        <source>Accepted this year</source>
        <translation>今年の承諾</translation>
    </message>
    <message>
        <source>Accepted · became %@</source>
        <translation>承諾済み · %@ に変換</translation>
    </message>
    <message>
        <source>Add a line with a price first. The terms split the invoice total, so there’s nothing to split yet.</source>
        <translation>先に価格のある行を追加してください。分割は請求書の合計を分けるため、まだ分けるものがありません。</translation>
    </message>
    <message>
        <source>Add discount</source>
        <translation>割引を追加</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>行を追加</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>回を追加</translation>
    </message>
    <message>
        <source>Adds up to %@</source>
        <translation>合計 %@</translation>
    </message>
    <message>
        <source>All [invoices tab]</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All brands</source>
        <translation>すべてのブランド</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>すべての顧客</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>すべての仕入先</translation>
    </message>
    <message>
        <source>Amounts are locked</source>
        <translation>金額はロックされています</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Awaiting reply</source>
        <translation>返答待ち</translation>
    </message>
    <message>
        <source>Awaiting reply · valid until %@ · %@</source>
        <translation>返答待ち · %@ まで有効 · %@</translation>
    </message>
    <message>
        <source>Balance %@</source>
        <translation>残高 %@</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>請求日</translation>
    </message>
    <message>
        <source>Bill each term on its date</source>
        <translation>各回をその日に請求</translation>
    </message>
    <message>
        <source>Bill the whole amount now</source>
        <translation>全額を今すぐ請求</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>請求済み</translation>
    </message>
    <message>
        <source>Billed on %@</source>
        <translation>%@ に請求</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>ボールド</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>計上額</translation>
    </message>
    <message>
        <source>Booked to %@</source>
        <translation>%@ に計上</translation>
    </message>
    <message>
        <source>Booked when issued (%@)</source>
        <translation>発行時の計上額（%@）</translation>
    </message>
    <message>
        <source>Change in Invoice design</source>
        <translation>請求書デザインで変更</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>フィルタを解除</translation>
    </message>
    <message>
        <source>Correct an issued bill</source>
        <translation>計上済みの支払請求書を訂正</translation>
    </message>
    <message>
        <source>Correct an issued invoice</source>
        <translation>発行済みの請求書を訂正</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t issue %@</source>
        <translation>%@ を発行できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t record the payment</source>
        <translation>支払を記録できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t record the refund</source>
        <translation>返金を記録できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t remove the payment</source>
        <translation>支払を取り除けませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save %@</source>
        <translation>%@ を保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t void %@</source>
        <translation>%@ を無効にできませんでした</translation>
    </message>
    <message>
        <source>Create an invoice, issue it to post it to your books, then record payments as they arrive.</source>
        <translation>請求書を作成し、発行して帳簿に計上したら、入金があるたびに記録します。</translation>
    </message>
    <message>
        <source>Create draft</source>
        <translation>下書きを作成</translation>
    </message>
    <message>
        <source>Credit date</source>
        <translation>クレジット日</translation>
    </message>
    <message>
        <source>Credit note %@ · %@</source>
        <translation>クレジットノート %@ · %@</translation>
    </message>
    <message>
        <source>Credit note for</source>
        <translation>対象請求書</translation>
    </message>
    <message>
        <source>Credit note for %@</source>
        <translation>%@ のクレジットノート</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>クレジットノート</translation>
    </message>
    <message>
        <source>Credit note…</source>
        <translation>クレジットノート…</translation>
    </message>
    <message>
        <source>Credits %@ · %@</source>
        <translation>%@ に充当 · %@</translation>
    </message>
    <message>
        <source>Credits came after it was paid in full · you owe it back</source>
        <translation>全額入金後にクレジット · 返金が必要</translation>
    </message>
    <message>
        <source>Credits came after the invoice was paid in full. Record the refund when you send the money back.</source>
        <translation>請求書の全額入金後にクレジットが発行されました。返金したら記録してください。</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>辞退</translation>
    </message>
    <message>
        <source>Delete draft…</source>
        <translation>下書きを削除…</translation>
    </message>
    <message>
        <source>Delete quote…</source>
        <translation>見積書を削除…</translation>
    </message>
    <message numerus="yes">
        <source>Draft · %ld days to pay once issued</source>
        <translation>
            <numerusform>下書き · 発行後%ld日以内に支払</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft · due %@ once entered</source>
        <translation>下書き · 登録後の期限 %@</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you enter it, so nothing is owed yet.</source>
        <translation>下書きです。登録するまで帳簿に載らないため、まだ支払義務はありません。</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you issue it, so nothing is owed yet.</source>
        <translation>下書きです。発行するまで帳簿に載らないため、まだ支払義務はありません。</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you enter it.</source>
        <translation>%@ が作成した下書きです。登録するまで帳簿に載りません。</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t sent or in your books until you issue it.</source>
        <translation>%@ が作成した下書きです。発行するまで送付も帳簿への計上もされません。</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>下書き</translation>
    </message>
    <message>
        <source>Due back after this</source>
        <translation>この後の返金残高</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>期限日</translation>
    </message>
    <message>
        <source>Due in</source>
        <translation>支払期限まで</translation>
    </message>
    <message>
        <source>Due in 7 days</source>
        <translation>7日以内に期限</translation>
    </message>
    <message>
        <source>Due in 7, 15, 30 or 45 days</source>
        <translation>7・15・30・45日後が期限</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>本日期限</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Each term is billed on its date: it becomes income and is owed then.</source>
        <translation>各回はその日に請求され、その時点で収益となり支払義務が生じます。</translation>
    </message>
    <message>
        <source>Edit %@</source>
        <translation>%@ を編集</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>詳細を編集</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <translation>レートを編集</translation>
    </message>
    <message>
        <source>Email reminder</source>
        <translation>メールで催促</translation>
    </message>
    <message>
        <source>Enter a bill when it arrives, then record the payment when you pay it.</source>
        <translation>支払請求書が届いたら登録し、支払ったら支払を記録します。</translation>
    </message>
    <message>
        <source>Enter bill</source>
        <translation>支払請求書を登録</translation>
    </message>
    <message>
        <source>Enter vendor credit</source>
        <translation>仕入先クレジットを登録</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>間隔</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld days</source>
        <translation>
            <numerusform>%ld日ごと</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months</source>
        <translation>
            <numerusform>%ldか月ごと</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks</source>
        <translation>
            <numerusform>%ld週間ごと</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years</source>
        <translation>
            <numerusform>%ld年ごと</numerusform>
        </translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>2週間ごと</translation>
    </message>
    <message>
        <source>Exchange gain</source>
        <translation>為替差益</translation>
    </message>
    <message>
        <source>Exchange loss</source>
        <translation>為替差損</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Expired %@</source>
        <translation>%@ に期限切れ</translation>
    </message>
    <message>
        <source>First due</source>
        <translation>初回期限</translation>
    </message>
    <message>
        <source>For bill</source>
        <translation>対象の支払請求書</translation>
    </message>
    <message>
        <source>For goods or finished work. All income today; the terms only set when it’s paid.</source>
        <translation>商品や完了した作業向け。収益は本日全額計上し、各回は支払時期だけを決めます。</translation>
    </message>
    <message>
        <source>For work done over time. Each term becomes income, and is owed, on its own date.</source>
        <translation>期間をかけて行う作業向け。各回がその日に収益となり、支払義務が生じます。</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>フォーマル</translation>
    </message>
    <message>
        <source>Full refund</source>
        <translation>全額返金</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>いつもお世話になっております。</translation>
    </message>
    <message>
        <source>If you’ve already paid, thank you, and please ignore this note.</source>
        <translation>すでにお支払い済みの場合は、本メールは破棄してください。ありがとうございます。</translation>
    </message>
    <message numerus="yes">
        <source>In %ld days</source>
        <translation>
            <numerusform>%ld日後</numerusform>
        </translation>
    </message>
    <message>
        <source>Into account</source>
        <translation>入金先</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>発行</translation>
    </message>
    <message>
        <source>Issue as %@</source>
        <translation>%@ として発行</translation>
    </message>
    <message>
        <source>Issue credit note</source>
        <translation>クレジットノートを発行</translation>
    </message>
    <message>
        <source>Issued before these books started, so it’s part of the opening balances.</source>
        <translation>この帳簿の開始前に発行されたため、期首残高に含まれます。</translation>
    </message>
    <message>
        <source>Issued, then voided</source>
        <translation>発行後に無効化</translation>
    </message>
    <message>
        <source>It lowers what %@ owes on %@; it isn’t money in or out.</source>
        <translation>%@ の %@ に対する未払額を減らします。入出金ではありません。</translation>
    </message>
    <message>
        <source>It lowers what you owe %@ on %@; it isn’t money in or out.</source>
        <translation>%@ への %@ の未払額を減らします。入出金ではありません。</translation>
    </message>
    <message>
        <source>Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from Activity if this was a mistake.</source>
        <translation>%2$@ の銀行仕訳 %1$@ は無効になり、%3$@ の金額は再び未払いになります。誤りの場合はアクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>Its entry is voided and the credit comes off the document it reduced. A voided document can’t be issued again.</source>
        <translation>仕訳は無効になり、減額していた書類からクレジットが外れます。無効にした書類は再発行できません。</translation>
    </message>
    <message>
        <source>Its entry is voided, so it drops out of the books. A voided document can’t be issued again; create a new one instead.</source>
        <translation>仕訳は無効になり、帳簿から外れます。無効にした書類は再発行できません。新しく作成してください。</translation>
    </message>
    <message>
        <source>Journal entry %@</source>
        <translation>仕訳 %@</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Language and currency come from %@’s contact.</source>
        <translation>言語と通貨は %@ の取引先情報から取られます。</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>それ以降</translation>
    </message>
    <message>
        <source>Left after this payment</source>
        <translation>この支払後の残高</translation>
    </message>
    <message>
        <source>Left to collect</source>
        <translation>未回収額</translation>
    </message>
    <message>
        <source>Left to collect now</source>
        <translation>現在の未回収額</translation>
    </message>
    <message>
        <source>Left to collect · due %@ · %@</source>
        <translation>未回収 · 期限 %@ · %@</translation>
    </message>
    <message>
        <source>Left to pay now</source>
        <translation>現在の未払額</translation>
    </message>
    <message>
        <source>Left to pay · due %@ · %@</source>
        <translation>未払い · 期限 %@ · %@</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Made by %@ · you can undo it in Activity</source>
        <translation>%@ が作成 · アクティビティで取り消せます</translation>
    </message>
    <message>
        <source>Mark declined</source>
        <translation>辞退にする</translation>
    </message>
    <message>
        <source>Marks %@ paid</source>
        <translation>%@ を支払済みにします</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>ミニマル</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>モダン</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>New quote</source>
        <translation>新しい見積書</translation>
    </message>
    <message>
        <source>No bills match</source>
        <translation>該当する支払請求書はありません</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>支払請求書はまだありません</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>顧客なし</translation>
    </message>
    <message>
        <source>No drafts. A new document stays a draft until you issue it.</source>
        <translation>下書きはありません。新しい書類は発行するまで下書きのままです。</translation>
    </message>
    <message>
        <source>No invoices match</source>
        <translation>該当する請求書はありません</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>請求書はまだありません</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>支払はまだありません</translation>
    </message>
    <message>
        <source>No quotes yet</source>
        <translation>見積書はまだありません</translation>
    </message>
    <message>
        <source>No rate for this date yet. Type how many %@ make one %@.</source>
        <translation>この日のレートはまだありません。1 %2$@ が何 %1$@ か入力してください。</translation>
    </message>
    <message>
        <source>No vendor</source>
        <translation>仕入先なし</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Note on the bill</source>
        <translation>支払請求書のメモ</translation>
    </message>
    <message>
        <source>Note on the invoice</source>
        <translation>請求書への記載事項</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>何もありません</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Number it on issue</source>
        <translation>発行時に採番</translation>
    </message>
    <message>
        <source>One invoice paid in parts. Each term has its own due date, so a late term is flagged on its own.</source>
        <translation>1枚の請求書を分割で支払います。各回に期限があるため、遅れた回だけが表示されます。</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>%@ を開く</translation>
    </message>
    <message>
        <source>Optional, e.g. payment details</source>
        <translation>任意。例：振込先</translation>
    </message>
    <message>
        <source>Optional, e.g. the customer’s purchase order</source>
        <translation>任意。例：顧客の発注番号</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>未回収</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>期限超過</translation>
    </message>
    <message>
        <source>Paid %@</source>
        <translation>%@ 支払済み</translation>
    </message>
    <message>
        <source>Paid [tab]</source>
        <translation>支払済み</translation>
    </message>
    <message>
        <source>Paid at this rate</source>
        <translation>このレートでの支払額</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>支払元</translation>
    </message>
    <message>
        <source>Paid in full</source>
        <translation>全額支払済み</translation>
    </message>
    <message>
        <source>Paid in full on %@</source>
        <translation>%@ に全額支払済み</translation>
    </message>
    <message>
        <source>Paid last 30 days</source>
        <translation>過去30日の支払</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>支払日</translation>
    </message>
    <message>
        <source>Paid · %@</source>
        <translation>支払済み · %@</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>用紙</translation>
    </message>
    <message>
        <source>Part paid · %@ left</source>
        <translation>一部支払済み · 残り %@</translation>
    </message>
    <message>
        <source>Pay all</source>
        <translation>全額</translation>
    </message>
    <message>
        <source>Pay all [money in]</source>
        <translation>全額</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>支払</translation>
    </message>
    <message>
        <source>Payments and credits</source>
        <translation>支払とクレジット</translation>
    </message>
    <message>
        <source>Preview at full size</source>
        <translation>原寸でプレビュー</translation>
    </message>
    <message>
        <source>Preview credit note</source>
        <translation>クレジットノートをプレビュー</translation>
    </message>
    <message>
        <source>Preview invoice</source>
        <translation>請求書をプレビュー</translation>
    </message>
    <message>
        <source>Preview quote</source>
        <translation>見積書をプレビュー</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>単価</translation>
    </message>
    <message>
        <source>Prints in</source>
        <translation>印刷言語</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>四半期</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>四半期ごと</translation>
    </message>
    <message>
        <source>Quote made</source>
        <translation>見積書を作成</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>見積書</translation>
    </message>
    <message>
        <source>Rate · %@ per %@</source>
        <translation>レート · 1 %2$@ あたり %1$@</translation>
    </message>
    <message>
        <source>Reason on the credit note</source>
        <translation>クレジットノートの理由</translation>
    </message>
    <message>
        <source>Received at this rate</source>
        <translation>このレートでの入金額</translation>
    </message>
    <message>
        <source>Received into</source>
        <translation>入金先</translation>
    </message>
    <message>
        <source>Received on</source>
        <translation>入金日</translation>
    </message>
    <message>
        <source>Received · %@</source>
        <translation>入金 · %@</translation>
    </message>
    <message>
        <source>Record it</source>
        <translation>記録する</translation>
    </message>
    <message>
        <source>Record refund to %@</source>
        <translation>%@ への返金を記録</translation>
    </message>
    <message>
        <source>Recurring · %ld</source>
        <translation>定期 · %ld</translation>
    </message>
    <message>
        <source>Ref %@</source>
        <translation>参照 %@</translation>
    </message>
    <message>
        <source>Reference or PO number</source>
        <translation>参照番号・発注番号</translation>
    </message>
    <message>
        <source>Refund due now</source>
        <translation>現在の返金額</translation>
    </message>
    <message>
        <source>Refund due to you</source>
        <translation>受け取る返金額</translation>
    </message>
    <message>
        <source>Refund due · you owe this back</source>
        <translation>返金が必要 · この金額を返金</translation>
    </message>
    <message>
        <source>Refund · %@</source>
        <translation>返金 · %@</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>通知する</translation>
    </message>
    <message>
        <source>Reminder: %@ due %@</source>
        <translation>お支払期限のお知らせ：%@（%@）</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>支払を取り除く</translation>
    </message>
    <message>
        <source>Remove refund</source>
        <translation>返金を取り除く</translation>
    </message>
    <message>
        <source>Remove the payment of %@?</source>
        <translation>%@ の支払を取り除きますか？</translation>
    </message>
    <message>
        <source>Remove the refund of %@?</source>
        <translation>%@ の返金を取り除きますか？</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Repeat this bill…</source>
        <translation>この支払請求書を繰り返す…</translation>
    </message>
    <message>
        <source>Repeat this invoice…</source>
        <translation>この請求書を繰り返す…</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>定期</translation>
    </message>
    <message>
        <source>Repeating bills · next 30 days</source>
        <translation>定期の支払請求書 · 今後30日</translation>
    </message>
    <message>
        <source>Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.</source>
        <translation>給与など支払請求書ではない定期支払（月 %@）は「定期」にあります。</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>請求</translation>
    </message>
    <message>
        <source>Save &amp; enter</source>
        <translation>保存して登録</translation>
    </message>
    <message>
        <source>Save &amp; issue</source>
        <translation>保存して発行</translation>
    </message>
    <message>
        <source>Save &amp; issue as %@</source>
        <translation>保存して %@ として発行</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>訂正を保存</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>下書きを保存</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>自分の内容を保存</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>見積書を保存</translation>
    </message>
    <message>
        <source>Saved as a draft. Enter it to post it to your books.</source>
        <translation>下書きとして保存されます。登録すると帳簿に計上されます。</translation>
    </message>
    <message>
        <source>Saved as a draft. Issue it to post it to your books.</source>
        <translation>下書きとして保存されます。発行すると帳簿に計上されます。</translation>
    </message>
    <message>
        <source>Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo it from Activity. The PDF updates too.</source>
        <translation>保存すると訂正した仕訳を計上し、元の仕訳を無効にします。%@ の番号はそのままで、アクティビティから取り消せます。PDF も更新されます。</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Settles %@</source>
        <translation>%@ を精算します</translation>
    </message>
    <message>
        <source>Someone else saved a change to it after you opened this editor. Save yours over it, or cancel and look at their change first.</source>
        <translation>このエディタを開いた後に、別の人が変更を保存しました。自分の内容で上書きするか、キャンセルして先に相手の変更を確認してください。</translation>
    </message>
    <message>
        <source>Split into payments</source>
        <translation>分割払いにする</translation>
    </message>
    <message>
        <source>Spread evenly</source>
        <translation>均等に分ける</translation>
    </message>
    <message>
        <source>Still owed after</source>
        <translation>この後の残高</translation>
    </message>
    <message>
        <source>Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.</source>
        <translation>%@ から差し引きます。最大 %@ まで充当できます。それ以上支払われていれば返金が必要になります。</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>税</translation>
    </message>
    <message>
        <source>Term %ld of %ld · due %@ · %@</source>
        <translation>第%ld回（全%ld回）· 期限 %@ · %@</translation>
    </message>
    <message>
        <source>The whole amount was billed when issued; the terms set when it’s paid.</source>
        <translation>全額は発行時に請求済みです。各回は支払時期を決めます。</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>今回の支払</translation>
    </message>
    <message>
        <source>This refund</source>
        <translation>今回の返金</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>回収予定</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>支払予定</translation>
    </message>
    <message>
        <source>Total %@</source>
        <translation>合計 %@</translation>
    </message>
    <message>
        <source>Try another name, number or filter.</source>
        <translation>別の名前、番号、フィルタをお試しください。</translation>
    </message>
    <message>
        <source>Turn into invoice</source>
        <translation>請求書にする</translation>
    </message>
    <message>
        <source>Type 10% for a percentage, or an amount off the line.</source>
        <translation>割合は 10% のように、または行から差し引く金額を入力してください。</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>数値を入力</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Unpaid [tab]</source>
        <translation>未払い</translation>
    </message>
    <message>
        <source>Vendor credit %@ · %@</source>
        <translation>仕入先クレジット %@ · %@</translation>
    </message>
    <message>
        <source>Vendor credit for %@</source>
        <translation>%@ の仕入先クレジット</translation>
    </message>
    <message>
        <source>Vendor credit · takes %@ off %@</source>
        <translation>仕入先クレジット · %2$@ から %1$@ を差し引き</translation>
    </message>
    <message>
        <source>Vendor credits</source>
        <translation>仕入先クレジット</translation>
    </message>
    <message>
        <source>Vendor credit…</source>
        <translation>仕入先クレジット…</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Void %@?</source>
        <translation>%@ を無効にしますか？</translation>
    </message>
    <message>
        <source>Voided · not owed, not in your books</source>
        <translation>無効 · 支払義務なし、帳簿外</translation>
    </message>
    <message>
        <source>Voided · “%@”. It stays here, crossed out, and doesn’t count.</source>
        <translation>無効 · 「%@」。取り消し線付きでここに残り、集計されません。</translation>
    </message>
    <message>
        <source>Voided. It stays here, crossed out, and doesn’t count.</source>
        <translation>無効です。取り消し線付きでここに残り、集計されません。</translation>
    </message>
    <message>
        <source>Void…</source>
        <translation>無効にする…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>What it’s for</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Will be %@ on issue</source>
        <translation>発行時に %@ になります</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>表記</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>a rate you typed</source>
        <translation>入力したレート</translation>
    </message>
    <message>
        <source>back to you</source>
        <translation>返金予定</translation>
    </message>
    <message>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <source>e.g. Deposit</source>
        <translation>例：着手金</translation>
    </message>
    <message>
        <source>e.g. Hours not delivered in October</source>
        <translation>例：10月に提供されなかった時間</translation>
    </message>
    <message numerus="yes">
        <source>expired %ld days ago</source>
        <translation>
            <numerusform>%ld日前に期限切れ</numerusform>
        </translation>
    </message>
    <message>
        <source>from your rates of %@</source>
        <translation>%@ のレート表より</translation>
    </message>
    <message numerus="yes">
        <source>in %ld days</source>
        <translation>
            <numerusform>%ld日後</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>1日後</translation>
    </message>
    <message>
        <source>issued %@</source>
        <translation>%@ 発行</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>最終日</translation>
    </message>
    <message>
        <source>less %@</source>
        <translation>%@ 引き</translation>
    </message>
    <message>
        <source>made %@</source>
        <translation>%@ 作成</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>返答なし</translation>
    </message>
    <message>
        <source>not in totals</source>
        <translation>合計に含まない</translation>
    </message>
    <message>
        <source>not in your books</source>
        <translation>帳簿外</translation>
    </message>
    <message>
        <source>of %@ left</source>
        <translation>残り %@ のうち</translation>
    </message>
    <message>
        <source>owed back to them</source>
        <translation>返金予定</translation>
    </message>
    <message>
        <source>paid in full</source>
        <translation>全額支払済み</translation>
    </message>
    <message>
        <source>same day</source>
        <translation>同日</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>精算済み</translation>
    </message>
    <message>
        <source>today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>turned into %@</source>
        <translation>%@ に変換</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>単位</translation>
    </message>
    <message numerus="yes">
        <source>valid %ld more days</source>
        <translation>
            <numerusform>あと%ld日有効</numerusform>
        </translation>
    </message>
    <message>
        <source>valid 1 more day</source>
        <translation>あと1日有効</translation>
    </message>
    <message>
        <source>valid until today</source>
        <translation>本日まで有効</translation>
    </message>
    <message>
        <source>≈ %@ at %@ · rate of %@</source>
        <translation>≈ %@（%@）· %@ のレート</translation>
    </message>
    <message>
        <source>Search customer, number or reference</source>
        <translation>顧客・番号・参照番号で検索</translation>
    </message>
    <message>
        <source>Search vendor, number or description</source>
        <translation>仕入先・番号・内容で検索</translation>
    </message>
    <message>
        <source>%@ belongs to %@. Change it there.</source>
        <translation>%1$@ は %2$@ に属しています。そちらで変更してください。</translation>
    </message>
    <message>
        <source>%@ changed</source>
        <translation>%@ を変更しました</translation>
    </message>
    <message>
        <source>%@ changed while you were editing it</source>
        <translation>編集中に %@ が変更されました</translation>
    </message>
    <message>
        <source>%@ has %@ open for %@, due %@.</source>
        <translation>%1$@ には %2$@ の未決済額 %3$@ があります（期日 %4$@）。</translation>
    </message>
    <message>
        <source>%@ is already in the books. Edit it, or void it, from Transactions.</source>
        <translation>%@ はすでに帳簿にあります。取引から編集するか無効にしてください。</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change unless that reconciliation is reopened.</source>
        <translation>%1$@ は %2$@ の銀行明細と照合済みです。その照合を再度開かない限り、金額・日付・銀行口座は変更できません。</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.</source>
        <translation>%1$@ は %2$@ の銀行明細と照合済みです。無効にする前にその照合を再度開いてください。</translation>
    </message>
    <message>
        <source>%@ is the payment of a filed tax return. Change it on Taxes.</source>
        <translation>%@ は提出済みの税務申告の支払いです。税金で変更してください。</translation>
    </message>
    <message>
        <source>%@ isn’t recorded in the books. Edit or post it as a draft.</source>
        <translation>%@ は帳簿に記録されていません。下書きとして編集または記帳してください。</translation>
    </message>
    <message>
        <source>%@ left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>このエディタを開いた後に %@ が帳簿から外れました。保存すると、ここで入力した内容が戻ります。</translation>
    </message>
    <message>
        <source>%@ was made by a trade on Investments. Change the trade there.</source>
        <translation>%@ は投資の取引で作成されました。そちらで取引を変更してください。</translation>
    </message>
    <message>
        <source>%@ was removed while you were editing it</source>
        <translation>編集中に %@ が削除されました</translation>
    </message>
    <message>
        <source>%@ was voided with its invoice, payment or trade, so it comes back from there.</source>
        <translation>%@ は請求書・支払い・取引とともに無効になったため、そちらから元に戻ります。</translation>
    </message>
    <message numerus="yes">
        <source>%ld bytes</source>
        <translation>
            <numerusform>%ld バイト</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes</source>
        <translation>
            <numerusform>%ld 件の変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld earlier changes in Activity</source>
        <translation>
            <numerusform>アクティビティにさらに %ld 件の変更</numerusform>
        </translation>
    </message>
    <message>
        <source>A draft. It isn’t in your books until you post it.</source>
        <translation>下書きです。記帳するまで帳簿には入りません。</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>カテゴリを追加</translation>
    </message>
    <message>
        <source>Already in your books. Saving updates balances and reports and keeps the old version in History, so you can undo it.</source>
        <translation>すでに帳簿にあります。保存すると残高とレポートが更新され、以前の版は履歴に残るので取り消せます。</translation>
    </message>
    <message>
        <source>Amount includes tax</source>
        <translation>金額に税を含む</translation>
    </message>
    <message>
        <source>Another change reached %@ after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>このエディタを開いた後、エージェント・取り消し・別のプログラムによる別の変更が %@ に加えられました。保存すると、ここで入力した内容で置き換えます。</translation>
    </message>
    <message>
        <source>Attach file…</source>
        <translation>ファイルを添付…</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Balanced · debits %@ = credits %@</source>
        <translation>貸借一致 · 借方 %1$@ = 貸方 %2$@</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>Change rate</source>
        <translation>レートを変更</translation>
    </message>
    <message>
        <source>Changed by %@</source>
        <translation>%@ が変更</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>あなたが変更</translation>
    </message>
    <message>
        <source>Changed your mind? Restore it from the entry, or undo it in Activity.</source>
        <translation>気が変わりましたか？仕訳から復元するか、アクティビティで取り消してください。</translation>
    </message>
    <message>
        <source>Check the amounts and rates.</source>
        <translation>金額とレートを確認してください。</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>カテゴリを選んでください。</translation>
    </message>
    <message>
        <source>Choose an account for the fee.</source>
        <translation>手数料の勘定を選んでください。</translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation>カテゴリを選択</translation>
    </message>
    <message>
        <source>Choose receipts, PDFs or other files to keep with this record</source>
        <translation>この記録と一緒に保管する領収書・PDF・その他のファイルを選んでください</translation>
    </message>
    <message>
        <source>Choose the account the money leaves.</source>
        <translation>出金元の口座を選んでください。</translation>
    </message>
    <message>
        <source>Choose the bank account.</source>
        <translation>銀行口座を選んでください。</translation>
    </message>
    <message>
        <source>Choose where the money goes.</source>
        <translation>入金先を選んでください。</translation>
    </message>
    <message>
        <source>Couldn’t attach</source>
        <translation>添付できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t copy the entry</source>
        <translation>仕訳をコピーできませんでした</translation>
    </message>
    <message>
        <source>Couldn’t post the entry</source>
        <translation>仕訳を記帳できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t remove</source>
        <translation>取り除けませんでした</translation>
    </message>
    <message>
        <source>Couldn’t restore the entry</source>
        <translation>仕訳を復元できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save the changes</source>
        <translation>変更を保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save the draft</source>
        <translation>下書きを保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t void the entry</source>
        <translation>仕訳を無効にできませんでした</translation>
    </message>
    <message>
        <source>Debits must equal credits. Foreign-currency lines use the rate you enter.</source>
        <translation>借方と貸方は一致する必要があります。外貨の行は入力したレートを使います。</translation>
    </message>
    <message>
        <source>Delete draft</source>
        <translation>下書きを削除</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you post it.</source>
        <translation>%@ が作成した下書きです。記帳するまで帳簿には入りません。</translation>
    </message>
    <message>
        <source>Drop more files here</source>
        <translation>ここにさらにファイルをドロップ</translation>
    </message>
    <message>
        <source>Drop receipts or PDFs here</source>
        <translation>ここに領収書や PDF をドロップ</translation>
    </message>
    <message>
        <source>Drop to attach</source>
        <translation>ドロップして添付</translation>
    </message>
    <message>
        <source>Enter an amount for each category.</source>
        <translation>各カテゴリの金額を入力してください。</translation>
    </message>
    <message>
        <source>Enter an amount.</source>
        <translation>金額を入力してください。</translation>
    </message>
    <message>
        <source>Enter the amount received.</source>
        <translation>受取額を入力してください。</translation>
    </message>
    <message>
        <source>Enter the exchange rate.</source>
        <translation>為替レートを入力してください。</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>手数料</translation>
    </message>
    <message>
        <source>Fee account</source>
        <translation>手数料の勘定</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Fill in the amount and accounts to see the journal lines.</source>
        <translation>金額と勘定を入力すると仕訳の行が表示されます。</translation>
    </message>
    <message>
        <source>From</source>
        <translation>送金元</translation>
    </message>
    <message>
        <source>From your rates for this date. Change it to match your bank.</source>
        <translation>この日付のあなたのレートです。銀行に合わせて変更してください。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Holds %@</source>
        <translation>%@ を保有</translation>
    </message>
    <message>
        <source>It stays in Transactions, crossed out. It stops counting in your balances and reports.</source>
        <translation>取引に取り消し線付きで残ります。残高とレポートには含まれなくなります。</translation>
    </message>
    <message>
        <source>It was booked as an expense when the bill was entered. Recording this as an expense again would count it twice.</source>
        <translation>支払請求書を登録した時点で費用として記帳済みです。もう一度費用として記録すると二重に計上されます。</translation>
    </message>
    <message>
        <source>It was booked as income when the invoice was issued. Recording this as income again would count the sale twice.</source>
        <translation>請求書を発行した時点で収益として記帳済みです。もう一度収益として記録すると売上が二重に計上されます。</translation>
    </message>
    <message>
        <source>It’s no longer kept with this record. The file stays in the attachments folder, and you can undo this from Activity.</source>
        <translation>この記録には保管されなくなります。ファイルは添付フォルダに残り、アクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>仕訳</translation>
    </message>
    <message>
        <source>Keep as expense</source>
        <translation>費用のままにする</translation>
    </message>
    <message>
        <source>Keep as income</source>
        <translation>収益のままにする</translation>
    </message>
    <message>
        <source>Last time: %@</source>
        <translation>前回：%@</translation>
    </message>
    <message>
        <source>Left to allocate: %@</source>
        <translation>未配分：%@</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@, so the amount, date and bank account stay as they are. Category, contact and description can still change.</source>
        <translation>%@ の銀行明細と照合済みのため、金額・日付・銀行口座はそのままです。カテゴリ・取引先・内容は変更できます。</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@. Category, contact and description can still change; to change the amount, reopen that reconciliation.</source>
        <translation>%@ の銀行明細と照合済みです。カテゴリ・取引先・内容は変更できます。金額を変更するには、その照合を再度開いてください。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Not income or expense: it moves money between your accounts</source>
        <translation>収益でも費用でもありません：口座間でお金を移します</translation>
    </message>
    <message>
        <source>Open Investments</source>
        <translation>投資を開く</translation>
    </message>
    <message>
        <source>Open Taxes</source>
        <translation>税金を開く</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Paid into</source>
        <translation>入金先</translation>
    </message>
    <message>
        <source>Pick two different accounts.</source>
        <translation>異なる 2 つの口座を選んでください。</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>記帳</translation>
    </message>
    <message>
        <source>Post entry</source>
        <translation>仕訳を記帳</translation>
    </message>
    <message>
        <source>Rate %@ %@ per %@, from the two amounts</source>
        <translation>2 つの金額からのレート %1$@ %2$@ / %3$@</translation>
    </message>
    <message>
        <source>Record a correction</source>
        <translation>訂正を記録</translation>
    </message>
    <message>
        <source>Record as payment for %@</source>
        <translation>%@ の支払いとして記録</translation>
    </message>
    <message>
        <source>Recorded by %@</source>
        <translation>%@ が記録</translation>
    </message>
    <message>
        <source>Recorded by a trade on Investments. Edit or delete the trade there.</source>
        <translation>投資の取引によって記録されました。そちらで取引を編集または削除してください。</translation>
    </message>
    <message>
        <source>Recorded by you</source>
        <translation>あなたが記録</translation>
    </message>
    <message>
        <source>Remove “%@”?</source>
        <translation>「%@」を取り除きますか？</translation>
    </message>
    <message>
        <source>Removed by %@</source>
        <translation>%@ が削除</translation>
    </message>
    <message>
        <source>Removed by you</source>
        <translation>あなたが削除</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>取り除く…</translation>
    </message>
    <message>
        <source>Reopen period…</source>
        <translation>期間の締めを解除…</translation>
    </message>
    <message>
        <source>Reopen the reconciliation that matched it before voiding.</source>
        <translation>無効にする前に、照合したその照合を再度開いてください。</translation>
    </message>
    <message>
        <source>Restored by %@</source>
        <translation>%@ が復元</translation>
    </message>
    <message>
        <source>Restored by you</source>
        <translation>あなたが復元</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>それでも保存</translation>
    </message>
    <message>
        <source>Save the books to a file before attaching files.</source>
        <translation>ファイルを添付する前に帳簿をファイルに保存してください。</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>ファイルマネージャで表示</translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation>複数のカテゴリに分割</translation>
    </message>
    <message>
        <source>Split adds up: %@ · nothing left to allocate</source>
        <translation>分割が一致：%@ · 未配分はありません</translation>
    </message>
    <message>
        <source>Taken from the From account</source>
        <translation>送金元の口座から引かれます</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change %@, or record a correction after it.</source>
        <translation>帳簿は %1$@ まで締められています。%2$@ を変更するには期間を再度開くか、その後に訂正を記録してください。</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change this, or record a correction dated after it.</source>
        <translation>帳簿は %@ まで締められています。これを変更するには期間を再度開くか、それより後の日付で訂正を記録してください。</translation>
    </message>
    <message>
        <source>The categories come to %@ more than the amount</source>
        <translation>カテゴリの合計が金額より %@ 多くなっています</translation>
    </message>
    <message>
        <source>They receive</source>
        <translation>受取額</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the bill.</source>
        <translation>これは %@ の支払いです。支払請求書で変更または削除してください。</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the invoice.</source>
        <translation>これは %@ の入金です。請求書で変更または削除してください。</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the bill.</source>
        <translation>これは %@ によって記帳されています。支払請求書で変更してください。</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the invoice.</source>
        <translation>これは %@ によって記帳されています。請求書で変更してください。</translation>
    </message>
    <message>
        <source>This pays a filed tax return. Change it on Taxes.</source>
        <translation>提出済みの税務申告の支払いです。税金で変更してください。</translation>
    </message>
    <message>
        <source>To</source>
        <translation>送金先</translation>
    </message>
    <message>
        <source>Total in %@</source>
        <translation>%@ での合計</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>取り消し済み</translation>
    </message>
    <message>
        <source>Void %@ · %@?</source>
        <translation>%1$@ · %2$@ を無効にしますか？</translation>
    </message>
    <message>
        <source>Void entry…</source>
        <translation>仕訳を無効にする…</translation>
    </message>
    <message>
        <source>Voided by %@</source>
        <translation>%@ が無効化</translation>
    </message>
    <message>
        <source>Voided by you</source>
        <translation>あなたが無効化</translation>
    </message>
    <message>
        <source>Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>%1$@ に無効化 · 「%2$@」。取り消し線付きで残り、残高やレポートには含まれません。</translation>
    </message>
    <message>
        <source>Voided on %@. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>%@ に無効化。取り消し線付きで残り、残高やレポートには含まれません。</translation>
    </message>
    <message>
        <source>Voided with its invoice, payment or trade. It doesn’t count in balances or reports.</source>
        <translation>請求書・支払い・取引とともに無効になりました。残高やレポートには含まれません。</translation>
    </message>
    <message>
        <source>Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.</source>
        <translation>無効。%@ 残高やレポートには含まれません。元に戻すには復元してください。</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>理由（任意）</translation>
    </message>
    <message>
        <source>Will post</source>
        <translation>記帳される行</translation>
    </message>
    <message>
        <source>You send</source>
        <translation>送金額</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>レート %@</translation>
    </message>
    <message>
        <source>e.g. Charged twice, refunded</source>
        <translation>例：二重請求、返金済み</translation>
    </message>
    <message>
        <source>e.g. Convert USD → IDR</source>
        <translation>例：USD → JPY に両替</translation>
    </message>
    <message>
        <source>e.g. Office rent — November</source>
        <translation>例：事務所家賃 — 11月</translation>
    </message>
    <message>
        <source>e.g. Stripe payout</source>
        <translation>例：Stripe の入金</translation>
    </message>
    <message>
        <source>into %@</source>
        <translation>%@ へ</translation>
    </message>
    <message>
        <source>out of %@</source>
        <translation>%@ から</translation>
    </message>
    <message>
        <source>rate of %@ from your rates</source>
        <translation>%@ のあなたのレート</translation>
    </message>
    <message>
        <source>rate you entered</source>
        <translation>入力したレート</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>今日 %@</translation>
    </message>
    <message>
        <source>“%@” isn’t in the attachments folder next to these books.</source>
        <translation>「%@」はこの帳簿の隣の添付フォルダにありません。</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>%@ declined this request. Try rewording it, or use another model.</source>
        <translation>%@ はこの依頼を断りました。言い方を変えるか、別のモデルを使ってください。</translation>
    </message>
    <message>
        <source>%@ didn’t return an analysis. Try again.</source>
        <translation>%@ から分析が返ってきませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>%@ doesn’t offer %@ any more. Pick another model at the bottom of the chat.</source>
        <translation>%@ は %@ の提供を終了しました。チャットの下部で別のモデルを選んでください。</translation>
    </message>
    <message>
        <source>%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).</source>
        <translation>%@ が返答せずに終了しました。サインインしているか確認してください（ターミナルで `%@` を一度実行します）。</translation>
    </message>
    <message>
        <source>%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose another model.</source>
        <translation>%@ は月の上限に達しました。設定 → AI エージェントで上限を上げるか、別のモデルを選んでください。</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or choose the other app.</source>
        <translation>%@ がインストールされていません。インストールしてサインインするか、もう一方のアプリを選んでください。</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.</source>
        <translation>%@ がインストールされていません。インストールしてサインインするか、AI エージェントから別の AI アプリを接続してください。</translation>
    </message>
    <message>
        <source>%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.</source>
        <translation>%@ のこれまでの合計（Kelvo でチャットしたすべてのモデル）。キーごとの上限はチャットモデルで設定します。</translation>
    </message>
    <message>
        <source>%@ this month</source>
        <translation>今月 %@</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ · models</source>
        <translation>%@ · モデル</translation>
    </message>
    <message>
        <source>%@%% of weekly limit</source>
        <translation>週の上限の %@%%</translation>
    </message>
    <message>
        <source>%@ of weekly limit</source>
        <translation>週の上限の %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld messages</source>
        <translation>
            <numerusform>%ld 件のメッセージ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld models</source>
        <translation>
            <numerusform>%ld 個のモデル</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld chosen</source>
        <translation>%ld / %ld を選択</translation>
    </message>
    <message numerus="yes">
        <source>%ld replies have no price</source>
        <translation>
            <numerusform>価格のない返信 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld reply has no price</source>
        <translation>%ld 件の返答に価格がありません</translation>
    </message>
    <message>
        <source>%ld undone</source>
        <translation>%ld 件を取り消し</translation>
    </message>
    <message numerus="yes">
        <source>(Stopped after %ld steps. Ask again to carry on.)</source>
        <translation>
            <numerusform>（%ld ステップで停止しました。続けるにはもう一度質問してください。）</numerusform>
        </translation>
    </message>
    <message>
        <source>(The reply was cut off at its length limit.)</source>
        <translation>（返答は長さの上限で途切れました。）</translation>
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
        <translation>小規模なプロバイダやプライベートなプロバイダも使えます。「その他のプロバイダ」を選び、アドレス・形式・キーをそのドキュメントから写してください。</translation>
    </message>
    <message>
        <source>AI agents</source>
        <translation>AI エージェント</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>チャットの AI</translation>
    </message>
    <message>
        <source>API format</source>
        <translation>API 形式</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <source>API key · limit %@</source>
        <translation>API キー · 上限 %@</translation>
    </message>
    <message>
        <source>API key · no limit</source>
        <translation>API キー · 上限なし</translation>
    </message>
    <message>
        <source>API keys · pay per use</source>
        <translation>API キー · 従量課金</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add AI provider</source>
        <translation>AI プロバイダを追加</translation>
    </message>
    <message>
        <source>Add an AI provider</source>
        <translation>AI プロバイダを追加</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>ヘッダーを追加</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>キーを追加</translation>
    </message>
    <message>
        <source>Add prices</source>
        <translation>価格を追加</translation>
    </message>
    <message>
        <source>Add prices above so the limit can be counted.</source>
        <translation>上限を計算できるよう、上で価格を入力してください。</translation>
    </message>
    <message>
        <source>Add the base URL to continue.</source>
        <translation>続けるにはベース URL を入力してください。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Am I on pace for my goals?</source>
        <translation>目標に向けて順調ですか？</translation>
    </message>
    <message>
        <source>Another model on this computer: Ollama, LM Studio or any local server</source>
        <translation>このコンピュータの別のモデル：Ollama、LM Studio、その他のローカルサーバー</translation>
    </message>
    <message>
        <source>Another provider: any address, any key</source>
        <translation>別のプロバイダ：任意のアドレス、任意のキー</translation>
    </message>
    <message>
        <source>Anthropic</source>
        <translation>Anthropic</translation>
    </message>
    <message>
        <source>Anthropic format</source>
        <translation>Anthropic 形式</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Anthropic 互換</translation>
    </message>
    <message>
        <source>Any address, any key</source>
        <translation>任意のアドレス、任意のキー</translation>
    </message>
    <message>
        <source>Apps on this computer</source>
        <translation>このコンピュータのアプリ</translation>
    </message>
    <message>
        <source>Apps on this computer · uses your plan</source>
        <translation>このコンピュータのアプリ · ご契約のプランを使用</translation>
    </message>
    <message>
        <source>Apps use their own plans</source>
        <translation>アプリはそれぞれのプランを使います</translation>
    </message>
    <message>
        <source>Azure OpenAI</source>
        <translation>Azure OpenAI</translation>
    </message>
    <message>
        <source>BY PROVIDER</source>
        <translation>プロバイダ別</translation>
    </message>
    <message>
        <source>Base URL</source>
        <translation>ベース URL</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer トークン</translation>
    </message>
    <message>
        <source>Change it for one chat at the bottom of the chat</source>
        <translation>チャットごとにチャット下部で変更できます</translation>
    </message>
    <message>
        <source>Changes to your books</source>
        <translation>帳簿への変更</translation>
    </message>
    <message>
        <source>Chat models</source>
        <translation>チャットモデル</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>接続を確認</translation>
    </message>
    <message>
        <source>Check my tax codes</source>
        <translation>税コードを確認して</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in /v1, and Kelvo adds the rest.</source>
        <translation>ベース URL を確認してください。通常は /v1 で終わり、残りは Kelvo が付け足します。</translation>
    </message>
    <message>
        <source>Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, x-api-key or a header name.</source>
        <translation>キーを確認してください。正しい場合は、別の送り方が必要かもしれません。ドキュメントに Bearer、x-api-key、またはヘッダー名が書かれています。</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>確認中…</translation>
    </message>
    <message>
        <source>Choose a model at the bottom of the chat, or add one in Settings → AI agents.</source>
        <translation>チャットの下部でモデルを選ぶか、設定 → AI エージェントで追加してください。</translation>
    </message>
    <message>
        <source>Choose a model for report analysis in Settings → AI agents.</source>
        <translation>設定 → AI エージェントでレポート分析用のモデルを選んでください。</translation>
    </message>
    <message>
        <source>Choose what shows in the chat, and what each costs</source>
        <translation>チャットに表示するものと、それぞれの料金を選びます</translation>
    </message>
    <message>
        <source>Claude models, paid per use to Anthropic</source>
        <translation>Claude モデル、Anthropic への従量課金</translation>
    </message>
    <message>
        <source>Claude · Anthropic format</source>
        <translation>Claude · Anthropic 形式</translation>
    </message>
    <message>
        <source>Compare with last period</source>
        <translation>前の期間と比較して</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message numerus="yes">
        <source>Connected · %ld models found</source>
        <translation>
            <numerusform>接続済み · %ld 個のモデルが見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>Connected, but no list of models</source>
        <translation>接続済みですが、モデルの一覧がありません</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Copy these from the provider’s documentation</source>
        <translation>プロバイダのドキュメントから写してください</translation>
    </message>
    <message>
        <source>Costs are counted by Kelvo from what each provider reports for every message. Your provider’s bill is the final word.</source>
        <translation>費用は、各プロバイダがメッセージごとに報告する内容から Kelvo が計算します。最終的にはプロバイダの請求額が正となります。</translation>
    </message>
    <message>
        <source>Costs can’t be counted</source>
        <translation>費用を計算できません</translation>
    </message>
    <message>
        <source>Couldn’t connect</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save the analysis</source>
        <translation>分析を保存できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t start %@: %@</source>
        <translation>%@ を起動できませんでした：%@</translation>
    </message>
    <message>
        <source>Create one at aistudio.google.com → Get API key.</source>
        <translation>aistudio.google.com → Get API key で作成します。</translation>
    </message>
    <message>
        <source>Create one at console.anthropic.com → API keys.</source>
        <translation>console.anthropic.com → API keys で作成します。</translation>
    </message>
    <message>
        <source>Create one at console.groq.com → API keys.</source>
        <translation>console.groq.com → API keys で作成します。</translation>
    </message>
    <message>
        <source>Create one at console.mistral.ai → API keys.</source>
        <translation>console.mistral.ai → API keys で作成します。</translation>
    </message>
    <message>
        <source>Create one at openrouter.ai → Keys.</source>
        <translation>openrouter.ai → Keys で作成します。</translation>
    </message>
    <message>
        <source>Create one at platform.deepseek.com → API keys.</source>
        <translation>platform.deepseek.com → API keys で作成します。</translation>
    </message>
    <message>
        <source>Create one at platform.openai.com → API keys.</source>
        <translation>platform.openai.com → API keys で作成します。</translation>
    </message>
    <message>
        <source>Create one at together.ai → Settings → API keys.</source>
        <translation>together.ai → Settings → API keys で作成します。</translation>
    </message>
    <message>
        <source>Custom header</source>
        <translation>カスタムヘッダー</translation>
    </message>
    <message>
        <source>DeepSeek</source>
        <translation>DeepSeek</translation>
    </message>
    <message>
        <source>DeepSeek · OpenAI format</source>
        <translation>DeepSeek · OpenAI 形式</translation>
    </message>
    <message>
        <source>Draft a bill from a receipt</source>
        <translation>領収書から支払請求書の下書きを作成して</translation>
    </message>
    <message>
        <source>Draft a payment reminder</source>
        <translation>支払いの催促文を下書きして</translation>
    </message>
    <message>
        <source>Draft an entry for a bill I paid</source>
        <translation>支払った支払請求書の仕訳を下書きして</translation>
    </message>
    <message>
        <source>Explain this month’s profit</source>
        <translation>今月の利益を説明して</translation>
    </message>
    <message>
        <source>Explain this report</source>
        <translation>このレポートを説明して</translation>
    </message>
    <message>
        <source>Explain what changed this month</source>
        <translation>今月何が変わったか説明して</translation>
    </message>
    <message>
        <source>Explains reports and finds what changed</source>
        <translation>レポートを説明し、変化を見つけます</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>追加のヘッダー</translation>
    </message>
    <message>
        <source>Extra in the address</source>
        <translation>アドレスへの追加</translation>
    </message>
    <message>
        <source>Fast open models</source>
        <translation>高速なオープンモデル</translation>
    </message>
    <message>
        <source>Find a model</source>
        <translation>モデルを検索</translation>
    </message>
    <message>
        <source>Find payments without an entry</source>
        <translation>仕訳のない支払いを探して</translation>
    </message>
    <message>
        <source>Find uncategorised or odd entries</source>
        <translation>未分類や不自然な仕訳を探して</translation>
    </message>
    <message>
        <source>For providers that want something after the address, like Azure’s api-version.</source>
        <translation>Azure の api-version のように、アドレスの後に何かが必要なプロバイダ向けです。</translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@.</source>
        <translation>
            <numerusform>%ld 個のモデルが %@ で見つかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>From the provider’s own settings or dashboard.</source>
        <translation>プロバイダ自身の設定画面またはダッシュボードから。</translation>
    </message>
    <message>
        <source>GPT models, paid per use to OpenAI</source>
        <translation>GPT モデル、OpenAI への従量課金</translation>
    </message>
    <message>
        <source>GPT · OpenAI format</source>
        <translation>GPT · OpenAI 形式</translation>
    </message>
    <message>
        <source>Gemini · OpenAI format</source>
        <translation>Gemini · OpenAI 形式</translation>
    </message>
    <message>
        <source>Give it a name to continue.</source>
        <translation>続けるには名前を付けてください。</translation>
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
        <translation>ヘッダー名</translation>
    </message>
    <message>
        <source>Help me reconcile this account</source>
        <translation>この口座の照合を手伝って</translation>
    </message>
    <message>
        <source>How did we do this month?</source>
        <translation>今月の成績はどうでしたか？</translation>
    </message>
    <message>
        <source>How long does my cash last?</source>
        <translation>現預金はどのくらい持ちますか？</translation>
    </message>
    <message>
        <source>How much should I set aside for tax?</source>
        <translation>税金のためにいくら取っておくべきですか？</translation>
    </message>
    <message>
        <source>How much tax should I set aside?</source>
        <translation>税金はいくら取っておくべきですか？</translation>
    </message>
    <message>
        <source>How to install</source>
        <translation>インストール方法</translation>
    </message>
    <message>
        <source>INPUT / 1M</source>
        <translation>入力 / 100万</translation>
    </message>
    <message>
        <source>Import a bank statement</source>
        <translation>銀行明細を取り込んで</translation>
    </message>
    <message>
        <source>In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.</source>
        <translation>Azure ポータルで：リソース → Keys and Endpoint。アドレスにリソース名を入れてください。</translation>
    </message>
    <message>
        <source>It can answer questions, but can’t read or change your books. Try another model in the next step.</source>
        <translation>質問には答えられますが、帳簿の読み取りや変更はできません。次のステップで別のモデルを試してください。</translation>
    </message>
    <message>
        <source>Its key is deleted from this computer’s keyring. Chats you had with it stay.</source>
        <translation>そのキーはこのコンピュータのキーリングから削除されます。これまでのチャットは残ります。</translation>
    </message>
    <message>
        <source>Kelvo adds /chat/completions and /models to it.</source>
        <translation>Kelvo が /chat/completions と /models を付け足します。</translation>
    </message>
    <message>
        <source>Kelvo adds /messages and /models to it.</source>
        <translation>Kelvo が /messages と /models を付け足します。</translation>
    </message>
    <message>
        <source>Kept in this computer’s keyring.</source>
        <translation>このコンピュータのキーリングに保管されます。</translation>
    </message>
    <message numerus="yes">
        <source>Key works · tools work · %ld models found</source>
        <translation>
            <numerusform>キーは有効 · ツールは動作 · %ld 個のモデルが見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>Key works, but the model can’t use tools</source>
        <translation>キーは有効ですが、モデルはツールを使えません</translation>
    </message>
    <message>
        <source>Key ••••%@</source>
        <translation>キー ••••%@</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>ローカルモデル</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Many companies, one key</source>
        <translation>多くの会社、ひとつのキー</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>Mistral</translation>
    </message>
    <message>
        <source>Mistral · OpenAI format</source>
        <translation>Mistral · OpenAI 形式</translation>
    </message>
    <message>
        <source>Model for new chats</source>
        <translation>新しいチャットのモデル</translation>
    </message>
    <message>
        <source>Model for report analysis</source>
        <translation>レポート分析のモデル</translation>
    </message>
    <message>
        <source>Model name, as the docs write it</source>
        <translation>ドキュメントに書かれているとおりのモデル名</translation>
    </message>
    <message>
        <source>Models differ in what they can do. Larger ones follow accounting rules more carefully; small or cheap ones may misread a request or pick the wrong account. Whatever a model changes is marked and can be undone in Activity.</source>
        <translation>モデルによってできることは異なります。大きなモデルほど会計ルールを丁寧に守り、小さなモデルや安価なモデルは依頼を読み違えたり勘定科目を間違えたりすることがあります。モデルが変更した内容には印が付き、アクティビティで取り消せます。</translation>
    </message>
    <message>
        <source>Monthly limit</source>
        <translation>月の上限</translation>
    </message>
    <message>
        <source>Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”.</source>
        <translation>ほとんどのプロバイダは OpenAI の形式を採用しています。ドキュメントに「OpenAI 互換」と書かれています。</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>最もよく使う</translation>
    </message>
    <message>
        <source>No answer after %ld seconds</source>
        <translation>%ld 秒経っても応答がありません</translation>
    </message>
    <message>
        <source>No key saved</source>
        <translation>保存されたキーはありません</translation>
    </message>
    <message>
        <source>No price yet</source>
        <translation>価格未設定</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>このコンピュータに見つかりません</translation>
    </message>
    <message>
        <source>Not offered</source>
        <translation>提供なし</translation>
    </message>
    <message>
        <source>Nothing answered at %@ (404)</source>
        <translation>%@ から応答がありません（404）</translation>
    </message>
    <message>
        <source>Nothing leaves this computer. Local models are usually slower and less capable than the large online ones, so results can differ: check what they change.</source>
        <translation>このコンピュータの外には何も出ません。ローカルモデルは大規模なオンラインモデルより遅く性能も劣ることが多いため、結果が異なる場合があります。変更内容を確認してください。</translation>
    </message>
    <message>
        <source>OUTPUT / 1M</source>
        <translation>出力 / 100万</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>Ollama or LM Studio, running on this computer</source>
        <translation>このコンピュータで動く Ollama または LM Studio</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>このコンピュータ上</translation>
    </message>
    <message>
        <source>On this computer · counts toward your ChatGPT plan</source>
        <translation>このコンピュータ上 · ChatGPT プランの利用分になります</translation>
    </message>
    <message>
        <source>On this computer · free</source>
        <translation>このコンピュータ上 · 無料</translation>
    </message>
    <message>
        <source>On this computer · free, books never leave</source>
        <translation>このコンピュータ上 · 無料、帳簿は外に出ません</translation>
    </message>
    <message>
        <source>One key for models from many companies</source>
        <translation>多くの会社のモデルをひとつのキーで</translation>
    </message>
    <message>
        <source>Open models</source>
        <translation>オープンモデル</translation>
    </message>
    <message>
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message>
        <source>OpenAI format</source>
        <translation>OpenAI 形式</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>OpenAI 互換</translation>
    </message>
    <message>
        <source>OpenRouter</source>
        <translation>OpenRouter</translation>
    </message>
    <message>
        <source>Other provider</source>
        <translation>その他のプロバイダ</translation>
    </message>
    <message>
        <source>Paid per use to %@</source>
        <translation>%@ への従量課金</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ペースト</translation>
    </message>
    <message>
        <source>Paste the key</source>
        <translation>キーをペースト</translation>
    </message>
    <message>
        <source>Paste the key to continue.</source>
        <translation>続けるにはキーをペーストしてください。</translation>
    </message>
    <message>
        <source>Pick a provider to continue.</source>
        <translation>続けるにはプロバイダを選んでください。</translation>
    </message>
    <message>
        <source>Prices are in US dollars per million tokens, from the provider’s price page. Leave them empty if you don’t know: the chat still works, it just can’t count the cost.</source>
        <translation>価格はプロバイダの料金ページに載っている、100万トークンあたりの米ドル額です。わからなければ空欄のままで構いません。チャットは使えますが、費用は計算できません。</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>プライベート</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>Reset to %@’s</source>
        <translation>%@ の設定に戻す</translation>
    </message>
    <message>
        <source>Runs on this computer. Free, and your books never leave.</source>
        <translation>このコンピュータで動きます。無料で、帳簿が外に出ることはありません。</translation>
    </message>
    <message>
        <source>Saved · ••••%@ (paste to replace)</source>
        <translation>保存済み · ••••%@（ペーストで置き換え）</translation>
    </message>
    <message>
        <source>Send the key as</source>
        <translation>キーの送り方</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>設定する</translation>
    </message>
    <message>
        <source>Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan</source>
        <translation>このコンピュータでサインイン済み · Opus、Sonnet、Haiku · Claude プランの利用分になります</translation>
    </message>
    <message>
        <source>Spent with API keys</source>
        <translation>API キーでの支出</translation>
    </message>
    <message>
        <source>Split an invoice into payments</source>
        <translation>請求書を分割払いにして</translation>
    </message>
    <message>
        <source>Start from a provider you know, or any other. Every field stays editable.</source>
        <translation>知っているプロバイダから始めても、他のものでも構いません。どの項目も後から編集できます。</translation>
    </message>
    <message>
        <source>Stress-test my scenario: what could break it?</source>
        <translation>シナリオをストレステストしてください：何が崩れる原因になり得ますか？</translation>
    </message>
    <message>
        <source>Suggest 3 goals for my business</source>
        <translation>事業の目標を 3 つ提案して</translation>
    </message>
    <message>
        <source>Suggest budgets from my spending</source>
        <translation>支出から予算を提案して</translation>
    </message>
    <message>
        <source>Summarise this month’s spending</source>
        <translation>今月の支出をまとめて</translation>
    </message>
    <message>
        <source>Switch to %@</source>
        <translation>%@ に切り替える</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>今月</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>That draft is no longer waiting.</source>
        <translation>その下書きはもう承認待ちではありません。</translation>
    </message>
    <message>
        <source>The %@ limit can’t be counted</source>
        <translation>%@ の上限を計算できません</translation>
    </message>
    <message>
        <source>The chat stops and asks before this key goes over. Empty means no limit.</source>
        <translation>このキーが上限を超える前に、チャットは止まって確認します。空欄なら上限はありません。</translation>
    </message>
    <message>
        <source>The key for %@ is missing. Add it again in Settings → AI agents.</source>
        <translation>%@ のキーがありません。設定 → AI エージェントでもう一度追加してください。</translation>
    </message>
    <message>
        <source>The key goes in this header, as it is.</source>
        <translation>キーはこのヘッダーにそのまま入ります。</translation>
    </message>
    <message>
        <source>The key was refused (401)</source>
        <translation>キーが拒否されました（401）</translation>
    </message>
    <message>
        <source>The reply wasn’t in the format chosen</source>
        <translation>返答が選んだ形式ではありませんでした</translation>
    </message>
    <message>
        <source>The service is slow or down. Try again later; nothing was saved.</source>
        <translation>サービスが遅いか停止しています。後でもう一度お試しください。何も保存されていません。</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name in the next step, as its docs write them.</source>
        <translation>このプロバイダはモデル一覧を公開していません。次のステップで、ドキュメントの表記どおりに名前で追加してください。</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name, as its docs write them.</source>
        <translation>このプロバイダはモデル一覧を公開していません。ドキュメントの表記どおりに名前で追加してください。</translation>
    </message>
    <message>
        <source>This provider may use the other format.</source>
        <translation>このプロバイダはもう一方の形式を使っている可能性があります。</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Tools: whether the model can use Kelvo’s tools, from one tiny test call. A model without tools can still answer questions, but can’t read or change your books.</source>
        <translation>ツール：ごく小さなテスト呼び出しで、モデルが Kelvo のツールを使えるかを調べた結果です。ツールを使えないモデルでも質問には答えられますが、帳簿の読み取りや変更はできません。</translation>
    </message>
    <message>
        <source>Try %@</source>
        <translation>%@ を試す</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>もう一度試す</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用状況</translation>
    </message>
    <message>
        <source>Usage this month</source>
        <translation>今月の使用状況</translation>
    </message>
    <message>
        <source>Use an AI app already signed in on this computer, or your own API key. You can switch any time from the chat.</source>
        <translation>このコンピュータでサインイン済みの AI アプリか、ご自身の API キーを使います。チャットからいつでも切り替えられます。</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>What do I have to pay this week?</source>
        <translation>今週支払うものは？</translation>
    </message>
    <message>
        <source>What drives recurring revenue?</source>
        <translation>定期収益を左右しているのは？</translation>
    </message>
    <message>
        <source>What should I look at?</source>
        <translation>どこに注目すべきですか？</translation>
    </message>
    <message>
        <source>What’s due next?</source>
        <translation>次の期限は？</translation>
    </message>
    <message>
        <source>What’s overdue?</source>
        <translation>期限超過のものは？</translation>
    </message>
    <message>
        <source>Which goal is most at risk?</source>
        <translation>最も危うい目標はどれですか？</translation>
    </message>
    <message>
        <source>Which invoices are overdue?</source>
        <translation>期限超過の請求書は？</translation>
    </message>
    <message>
        <source>Which vendors cost the most?</source>
        <translation>最も費用がかかる仕入先は？</translation>
    </message>
    <message>
        <source>Who should I chase first?</source>
        <translation>最初に督促すべき相手は？</translation>
    </message>
    <message>
        <source>Why did costs move?</source>
        <translation>なぜ費用が変動したのですか？</translation>
    </message>
    <message>
        <source>With an API key, what the chat reads from your books goes to that provider, as with any AI app. Keys stay in this computer’s keyring: never in the books file, never in backups, never shown to agents. Hidden accounts stay hidden.</source>
        <translation>API キーを使う場合、チャットが帳簿から読み取った内容は、他の AI アプリと同様にそのプロバイダへ送られます。キーはこのコンピュータのキーリングに保管され、帳簿ファイルやバックアップに入ることも、エージェントに見せることもありません。非表示の勘定科目は非表示のままです。</translation>
    </message>
    <message>
        <source>Write a progress note on my goals</source>
        <translation>目標の進捗メモを書いて</translation>
    </message>
    <message>
        <source>X-Api-Key</source>
        <translation>X-Api-Key</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Your ChatGPT plan</source>
        <translation>ご契約の ChatGPT プラン</translation>
    </message>
    <message>
        <source>Your Claude plan</source>
        <translation>ご契約の Claude プラン</translation>
    </message>
    <message>
        <source>Your company’s Azure</source>
        <translation>会社の Azure</translation>
    </message>
    <message>
        <source>Your plan</source>
        <translation>ご契約のプラン</translation>
    </message>
    <message>
        <source>e.g. the provider’s name</source>
        <translation>例：プロバイダの名前</translation>
    </message>
    <message>
        <source>https://api.example.com/v1</source>
        <translation>https://api.example.com/v1</translation>
    </message>
    <message numerus="yes">
        <source>in %ld chats</source>
        <translation>
            <numerusform>%ld 件のチャットで</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>only if the docs say so</source>
        <translation>ドキュメントに指示がある場合のみ</translation>
    </message>
    <message>
        <source>the keyring did not answer</source>
        <translation>キーリングが応答しませんでした</translation>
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
        <translation>Kelvo は API キーをこのコンピュータのキーリングにのみ保管しますが、このキーを保管できるキーリングがありませんでした。GNOME Keyring や KWallet などの Secret Service を起動してから、もう一度キーを保存してください。</translation>
    </message>
    <message>
        <source>%@ (copy)</source>
        <translation>%@（コピー）</translation>
    </message>
    <message>
        <source>%@ of %ld</source>
        <translation>%@ / %ld</translation>
    </message>
    <message>
        <source>%@ · since %@</source>
        <translation>%@ · %@ から</translation>
    </message>
    <message>
        <source>%ld active</source>
        <translation>有効 %ld 件</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills, entered (post to the books)</source>
        <translation>
            <numerusform>支払請求書 %ld 件、計上（帳簿に反映）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld d ago</source>
        <translation>
            <numerusform>%ld 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld dates</source>
        <translation>
            <numerusform>%ld 件の日付</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay</source>
        <translation>
            <numerusform>支払期限 %ld 日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft bills</source>
        <translation>
            <numerusform>支払請求書の下書き %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries</source>
        <translation>
            <numerusform>仕訳の下書き %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm</source>
        <translation>
            <numerusform>確認待ちの仕訳下書き %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices</source>
        <translation>
            <numerusform>請求書の下書き %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.</source>
        <translation>
            <numerusform>作成された下書き %ld 件が待っています。確認するまで帳簿には入りません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts to confirm</source>
        <translation>
            <numerusform>確認待ちの下書き %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld due</source>
        <translation>期日 %ld 件</translation>
    </message>
    <message>
        <source>%ld ended</source>
        <translation>終了 %ld 件</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded</source>
        <translation>
            <numerusform>仕訳 %ld 件を記帳</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries, recorded</source>
        <translation>
            <numerusform>仕訳 %ld 件、記帳</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, issued (post to the books)</source>
        <translation>
            <numerusform>請求書 %ld 件、発行（帳簿に反映）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items</source>
        <translation>
            <numerusform>%ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items post now, as they are set to record them.</source>
        <translation>
            <numerusform>記帳する設定のため、%ld 件を今すぐ記帳します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld left</source>
        <translation>
            <numerusform>残り %ld</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <translation>%ld / %ld</translation>
    </message>
    <message>
        <source>%ld of %ld made · %ld left · %@ to come</source>
        <translation>%ld / %ld 作成済み · 残り %ld · 今後 %@</translation>
    </message>
    <message>
        <source>%ld paused</source>
        <translation>一時停止 %ld 件</translation>
    </message>
    <message>
        <source>%ld to make · up to today</source>
        <translation>作成待ち %ld 件 · 今日まで</translation>
    </message>
    <message>
        <source>1 bill entered</source>
        <translation>支払請求書 1 件を計上</translation>
    </message>
    <message>
        <source>1 draft entry to confirm in Transactions</source>
        <translation>取引で確認待ちの仕訳下書き 1 件</translation>
    </message>
    <message>
        <source>1 draft invoice or bill</source>
        <translation>請求書または支払請求書の下書き 1 件</translation>
    </message>
    <message>
        <source>1 entry recorded now</source>
        <translation>仕訳 1 件を今すぐ記帳</translation>
    </message>
    <message>
        <source>1 invoice issued</source>
        <translation>請求書 1 件を発行</translation>
    </message>
    <message>
        <source>A reminder makes nothing.</source>
        <translation>リマインダーは何も作成しません。</translation>
    </message>
    <message>
        <source>A supplier’s bill on each date, due on its terms, so it shows in what you owe.</source>
        <translation>各日付に仕入先の支払請求書を作成し、条件どおりの期日にするので、買掛に表示されます。</translation>
    </message>
    <message>
        <source>A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances.</source>
        <translation>自分の口座間の振替です。お金の出入りがないため、月次合計には含まれません。プランナーでは両方の残高の間で移動します。</translation>
    </message>
    <message>
        <source>Active [tab]</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Add %@ to save.</source>
        <translation>保存するには %@ を入力してください。</translation>
    </message>
    <message>
        <source>Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.</source>
        <translation>家賃、給与、サブスクリプション、顧問料などを追加しましょう。カレンダーに表示され、期日に下書きを作成します。</translation>
    </message>
    <message>
        <source>After</source>
        <translation>回数</translation>
    </message>
    <message numerus="yes">
        <source>After %ld times</source>
        <translation>
            <numerusform>%ld 回後</numerusform>
        </translation>
    </message>
    <message>
        <source>All [recurring tab]</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>All in Bills</source>
        <translation>すべて支払請求書で</translation>
    </message>
    <message>
        <source>All in Invoices</source>
        <translation>すべて請求書で</translation>
    </message>
    <message>
        <source>All in Transactions</source>
        <translation>すべて取引で</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>すべての種類</translation>
    </message>
    <message>
        <source>An item ends on its end date, after its last time, or when you end it now. It keeps its history here.</source>
        <translation>終了日、最後の回のあと、または今すぐ終了したときに終わります。履歴はここに残ります。</translation>
    </message>
    <message>
        <source>Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>このエディタを開いたあとに「%@」に別の変更が入りました（エージェント、取り消し、または別のプログラムから）。保存すると、ここで入力した内容で置き換わります。</translation>
    </message>
    <message>
        <source>Arrives as</source>
        <translation>受取額</translation>
    </message>
    <message>
        <source>Bills a customer on each date from these lines. Invoices already made stay as they are.</source>
        <translation>この明細から各日付に顧客へ請求します。作成済みの請求書はそのままです。</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Changes apply from the next run, %@.</source>
        <translation>変更は次回の実行（%@）から適用されます。</translation>
    </message>
    <message>
        <source>Changes apply from the next run.</source>
        <translation>変更は次回の実行から適用されます。</translation>
    </message>
    <message>
        <source>Choose account · e.g. 1010 · Bank</source>
        <translation>勘定科目を選択 · 例：1010 · 銀行</translation>
    </message>
    <message>
        <source>Choose account · e.g. 6200 · Rent</source>
        <translation>勘定科目を選択 · 例：6200 · 家賃</translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>顧客を選択</translation>
    </message>
    <message>
        <source>Choose supplier</source>
        <translation>仕入先を選択</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>フィルタを解除</translation>
    </message>
    <message>
        <source>Couldn’t create it</source>
        <translation>作成できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t end it</source>
        <translation>終了できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t skip it</source>
        <translation>スキップできませんでした</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>更新できませんでした</translation>
    </message>
    <message>
        <source>Create %ld</source>
        <translation>%ld 件を作成</translation>
    </message>
    <message>
        <source>Create %ld due from %ld items</source>
        <translation>%ld 件の項目から期日分 %ld 件を作成</translation>
    </message>
    <message>
        <source>Create %ld due…</source>
        <translation>期日分 %ld 件を作成…</translation>
    </message>
    <message>
        <source>Create a draft</source>
        <translation>下書きを作成</translation>
    </message>
    <message>
        <source>Create now</source>
        <translation>今すぐ作成</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>「%@」を削除しますか？</translation>
    </message>
    <message>
        <source>Draft to check</source>
        <translation>確認用の下書き</translation>
    </message>
    <message>
        <source>Drafts don’t touch the books until you confirm them.</source>
        <translation>下書きは確認するまで帳簿に影響しません。</translation>
    </message>
    <message>
        <source>Drafts in Transactions</source>
        <translation>取引の下書き</translation>
    </message>
    <message>
        <source>Due [recurring]</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Due now [recurring]</source>
        <translation>今すぐ期日</translation>
    </message>
    <message>
        <source>Due on receipt</source>
        <translation>受領時払い</translation>
    </message>
    <message>
        <source>Each bill (%@)</source>
        <translation>各支払請求書（%@）</translation>
    </message>
    <message>
        <source>Each invoice (%@)</source>
        <translation>各請求書（%@）</translation>
    </message>
    <message>
        <source>Each one is made at the rate in your books on its date; this is the fallback.</source>
        <translation>各日付の帳簿のレートで作成されます。これは代替レートです。</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>毎回</translation>
    </message>
    <message>
        <source>Each run %@</source>
        <translation>毎回 %@</translation>
    </message>
    <message>
        <source>Each run %@ ≈ %@</source>
        <translation>毎回 %@ ≈ %@</translation>
    </message>
    <message>
        <source>Each run waits as a draft with the last amount; the forecast uses the average of the last three.</source>
        <translation>毎回、前回の金額で下書きとして待機します。予測は直近3回の平均を使います。</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>「%@」を編集</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>編集…</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>今すぐ終了</translation>
    </message>
    <message>
        <source>End now…</source>
        <translation>今すぐ終了…</translation>
    </message>
    <message>
        <source>End “%@” now?</source>
        <translation>「%@」を今すぐ終了しますか？</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ended %@</source>
        <translation>%@ に終了</translation>
    </message>
    <message>
        <source>Ended [tab]</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>最後の回のあと終了しました。今後は何も作成せず、合計にも含まれません。延長すると次の日付から再開します。</translation>
    </message>
    <message>
        <source>Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>終了日 %@ に終了しました。今後は何も作成せず、合計にも含まれません。延長すると次の日付から再開します。</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Enter it</source>
        <translation>計上する</translation>
    </message>
    <message>
        <source>Entries · money out</source>
        <translation>仕訳 · 支出</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>仕訳</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months on the %@</source>
        <translation>
            <numerusform>%ld か月ごと、%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks on %@</source>
        <translation>
            <numerusform>%ld 週ごと、%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks, %@</source>
        <translation>
            <numerusform>%ld 週ごと、%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years on %@</source>
        <translation>
            <numerusform>%ld 年ごと、%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is paused or has ended.</source>
        <translation>すべての項目が一時停止中か終了しています。</translation>
    </message>
    <message>
        <source>Everything due up to today, %@. Untick what you don’t want now: it stays due.</source>
        <translation>今日（%@）までに期日の来たすべて。今は不要なもののチェックを外してください。期日のまま残ります。</translation>
    </message>
    <message>
        <source>Extend…</source>
        <translation>延長…</translation>
    </message>
    <message>
        <source>For (debit)</source>
        <translation>対象（借方）</translation>
    </message>
    <message>
        <source>Friday before</source>
        <translation>前の金曜日</translation>
    </message>
    <message>
        <source>From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card.</source>
        <translation>支払請求書から：支払請求書ではなく仕訳として記録する費用（給与、清掃、カード払いのソフトウェアなど）。</translation>
    </message>
    <message>
        <source>If it falls on a weekend</source>
        <translation>週末に当たる場合</translation>
    </message>
    <message>
        <source>If resumed</source>
        <translation>再開した場合</translation>
    </message>
    <message>
        <source>In / mo</source>
        <translation>入金 / 月</translation>
    </message>
    <message>
        <source>Issue it</source>
        <translation>発行する</translation>
    </message>
    <message>
        <source>It stops today. What it already made stays in the books. You can extend it later from the Ended tab.</source>
        <translation>今日で停止します。作成済みのものは帳簿に残ります。あとで「終了」タブから延長できます。</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast.</source>
        <translation>今後の日付はカレンダーと予測から消えます。</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.</source>
        <translation>今後の日付はカレンダーと予測から消えます。作成済みのものは帳簿に残りますが、この項目とのつながりはなくなります。「今すぐ終了」なら項目と履歴が残ります。</translation>
    </message>
    <message>
        <source>Keep the date</source>
        <translation>日付のまま</translation>
    </message>
    <message>
        <source>Made %ld, last %@</source>
        <translation>%ld 件作成、最後は %@</translation>
    </message>
    <message>
        <source>Made %ld: %@.</source>
        <translation>%ld 件作成：%@。</translation>
    </message>
    <message>
        <source>Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.</source>
        <translation>各日付に仕訳、請求書、または支払請求書を作成します。最初の日付までは何も作成されません。</translation>
    </message>
    <message>
        <source>Monday after</source>
        <translation>翌月曜日</translation>
    </message>
    <message>
        <source>Money in / month</source>
        <translation>入金 / 月</translation>
    </message>
    <message>
        <source>Money out / month</source>
        <translation>支出 / 月</translation>
    </message>
    <message>
        <source>Money out · next 7 days</source>
        <translation>支出 · 今後7日</translation>
    </message>
    <message>
        <source>Monthly on the %@</source>
        <translation>毎月 %@</translation>
    </message>
    <message>
        <source>Moving it moves the runs after it.</source>
        <translation>移動すると以降の実行も移動します。</translation>
    </message>
    <message>
        <source>Needed to save</source>
        <translation>保存に必要</translation>
    </message>
    <message>
        <source>Net / mo</source>
        <translation>純額 / 月</translation>
    </message>
    <message>
        <source>Net / month</source>
        <translation>純額 / 月</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>New recurring</source>
        <translation>新しい定期項目</translation>
    </message>
    <message>
        <source>Next %@</source>
        <translation>次回 %@</translation>
    </message>
    <message>
        <source>Next %@ won’t be made</source>
        <translation>次回 %@ は作成されません</translation>
    </message>
    <message>
        <source>Next on</source>
        <translation>次回</translation>
    </message>
    <message>
        <source>Next runs</source>
        <translation>今後の実行</translation>
    </message>
    <message>
        <source>No recurring items</source>
        <translation>定期項目はありません</translation>
    </message>
    <message>
        <source>None to come.</source>
        <translation>今後の予定はありません。</translation>
    </message>
    <message>
        <source>Nothing active</source>
        <translation>有効な項目はありません</translation>
    </message>
    <message>
        <source>Nothing ended</source>
        <translation>終了した項目はありません</translation>
    </message>
    <message>
        <source>Nothing is made for dates in closed periods.</source>
        <translation>締めた期間の日付には何も作成されません。</translation>
    </message>
    <message>
        <source>Nothing made yet.</source>
        <translation>まだ何も作成されていません。</translation>
    </message>
    <message>
        <source>Nothing made yet. The first will be on %@.</source>
        <translation>まだ何も作成されていません。最初は %@ です。</translation>
    </message>
    <message>
        <source>Nothing paused</source>
        <translation>一時停止中の項目はありません</translation>
    </message>
    <message>
        <source>Nothing was made: every date is in a closed period.</source>
        <translation>何も作成されませんでした：すべての日付が締めた期間にあります。</translation>
    </message>
    <message>
        <source>Numbered and posted on the date.</source>
        <translation>番号を付けて、その日付で記帳します。</translation>
    </message>
    <message>
        <source>On %@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>Only a reminder: nothing is made. You record it yourself when it’s paid.</source>
        <translation>リマインダーのみ：何も作成されません。支払われたら自分で記録します。</translation>
    </message>
    <message>
        <source>Only a reminder; you record it yourself.</source>
        <translation>リマインダーのみ。自分で記録します。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Out / mo</source>
        <translation>支出 / 月</translation>
    </message>
    <message>
        <source>Out · 7 d</source>
        <translation>支出 · 7 日</translation>
    </message>
    <message>
        <source>Paid from (credit)</source>
        <translation>支払元（貸方）</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it.</source>
        <translation>しばらく何も作成しないよう項目を一時停止します。スケジュールは保たれ、再開するまでここに表示されます。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Paused [tab]</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Paused · nothing is made until you resume it</source>
        <translation>一時停止中 · 再開するまで何も作成されません</translation>
    </message>
    <message>
        <source>Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made.</source>
        <translation>一時停止中：停止中は何も作成されず、合計にも含まれません。再開すると今日以降の次の日付から始まり、その間の日付は作成されません。</translation>
    </message>
    <message>
        <source>Payment terms</source>
        <translation>支払条件</translation>
    </message>
    <message>
        <source>Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.</source>
        <translation>給与、手数料、自分の口座間の振替。仕入先の費用は、支払請求書にすると買掛を管理できます。</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>記帳済み</translation>
    </message>
    <message>
        <source>Posted to what you owe on the date.</source>
        <translation>その日付で買掛に計上します。</translation>
    </message>
    <message>
        <source>Posts on the date without asking.</source>
        <translation>確認せずにその日付で記帳します。</translation>
    </message>
    <message>
        <source>Ran</source>
        <translation>実行期間</translation>
    </message>
    <message>
        <source>Reference or PO</source>
        <translation>参照番号または発注番号</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Reminders (nothing is made)</source>
        <translation>リマインダー（何も作成されません）</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>行を削除</translation>
    </message>
    <message>
        <source>Repeat %@</source>
        <translation>%@ を繰り返す</translation>
    </message>
    <message>
        <source>Repeated</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Repeating bill</source>
        <translation>定期の支払請求書</translation>
    </message>
    <message>
        <source>Repeating entry</source>
        <translation>定期仕訳</translation>
    </message>
    <message>
        <source>Repeating invoice</source>
        <translation>定期請求書</translation>
    </message>
    <message>
        <source>Repeating transfer</source>
        <translation>定期振替</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Search name, account or contact</source>
        <translation>名前、勘定科目、取引先を検索</translation>
    </message>
    <message>
        <source>Show active items</source>
        <translation>有効な項目を表示</translation>
    </message>
    <message>
        <source>Show what it made</source>
        <translation>作成したものを表示</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>次回をスキップ</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Starts tomorrow, so nothing is due at once.</source>
        <translation>明日開始のため、すぐに期日になるものはありません。</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>The %ld entries it already made stay as they are.</source>
        <translation>作成済みの仕訳 %ld 件はそのままです。</translation>
    </message>
    <message>
        <source>The %ld it already made stay as they are.</source>
        <translation>作成済みの %ld 件はそのままです。</translation>
    </message>
    <message>
        <source>The amount changes each time</source>
        <translation>毎回金額が変わる</translation>
    </message>
    <message>
        <source>The amount varies, so each one waits as a draft for you to check.</source>
        <translation>金額が変わるため、毎回下書きとして確認を待ちます。</translation>
    </message>
    <message>
        <source>The entry it already made stays as it is.</source>
        <translation>作成済みの仕訳はそのままです。</translation>
    </message>
    <message>
        <source>The one it already made stays as it is.</source>
        <translation>作成済みのものはそのままです。</translation>
    </message>
    <message>
        <source>The two accounts must be different to save.</source>
        <translation>保存するには2つの勘定科目を別にしてください。</translation>
    </message>
    <message>
        <source>Their account or reference</source>
        <translation>先方の口座番号または参照</translation>
    </message>
    <message>
        <source>Then %@, no end</source>
        <translation>その後 %@、終了なし</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>振替</translation>
    </message>
    <message>
        <source>Try another name, account or kind.</source>
        <translation>別の名前、勘定科目、種類をお試しください。</translation>
    </message>
    <message>
        <source>Varies</source>
        <translation>変動</translation>
    </message>
    <message>
        <source>View calendar</source>
        <translation>カレンダーを表示</translation>
    </message>
    <message>
        <source>Waits in Bills as a draft.</source>
        <translation>支払請求書で下書きとして待機します。</translation>
    </message>
    <message>
        <source>Waits in Invoices as a draft.</source>
        <translation>請求書で下書きとして待機します。</translation>
    </message>
    <message>
        <source>Waits in Transactions for you to confirm.</source>
        <translation>取引で確認を待ちます。</translation>
    </message>
    <message>
        <source>Weekly on %@</source>
        <translation>毎週 %@</translation>
    </message>
    <message>
        <source>Weekly, %@</source>
        <translation>毎週、%@</translation>
    </message>
    <message>
        <source>What it makes</source>
        <translation>作成するもの</translation>
    </message>
    <message>
        <source>When it’s due</source>
        <translation>期日の処理</translation>
    </message>
    <message>
        <source>Yearly on %@</source>
        <translation>毎年 %@</translation>
    </message>
    <message>
        <source>a customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>a line with an account and a price</source>
        <translation>勘定科目と単価のある行</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>a supplier</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>and</source>
        <translation>と</translation>
    </message>
    <message>
        <source>bill %@, draft</source>
        <translation>支払請求書 %@、下書き</translation>
    </message>
    <message>
        <source>bill %@, entered</source>
        <translation>支払請求書 %@、計上</translation>
    </message>
    <message>
        <source>bill %@, entered (posts to the books)</source>
        <translation>支払請求書 %@、計上（帳簿に反映）</translation>
    </message>
    <message>
        <source>bill, draft</source>
        <translation>支払請求書、下書き</translation>
    </message>
    <message>
        <source>bill, entered</source>
        <translation>支払請求書、計上</translation>
    </message>
    <message>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>draft entry</source>
        <translation>仕訳の下書き</translation>
    </message>
    <message>
        <source>due %@</source>
        <translation>期日 %@</translation>
    </message>
    <message>
        <source>e.g. Office rent</source>
        <translation>例：事務所家賃</translation>
    </message>
    <message>
        <source>e.g. Retainer · Acme</source>
        <translation>例：顧問料 · Acme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>from Recurring · %@</source>
        <translation>定期項目から · %@</translation>
    </message>
    <message>
        <source>how many times</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>how often (1 to 366)</source>
        <translation>頻度（1〜366）</translation>
    </message>
    <message numerus="yes">
        <source>in %ld d</source>
        <translation>
            <numerusform>%ld 日後</numerusform>
        </translation>
    </message>
    <message>
        <source>in no total</source>
        <translation>合計に含まない</translation>
    </message>
    <message>
        <source>invoice %@, draft</source>
        <translation>請求書 %@、下書き</translation>
    </message>
    <message>
        <source>invoice %@, issued</source>
        <translation>請求書 %@、発行</translation>
    </message>
    <message>
        <source>invoice %@, issued (posts to the books)</source>
        <translation>請求書 %@、発行（帳簿に反映）</translation>
    </message>
    <message>
        <source>invoice, draft</source>
        <translation>請求書、下書き</translation>
    </message>
    <message>
        <source>invoice, issued</source>
        <translation>請求書、発行</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>last amount</source>
        <translation>前回の金額</translation>
    </message>
    <message>
        <source>last, %@ of %ld</source>
        <translation>最後、%@ / %ld</translation>
    </message>
    <message>
        <source>made %ld</source>
        <translation>%ld 件作成</translation>
    </message>
    <message>
        <source>makes a bill and enters it</source>
        <translation>支払請求書を作成して計上</translation>
    </message>
    <message>
        <source>makes a draft bill for you</source>
        <translation>支払請求書の下書きを作成</translation>
    </message>
    <message>
        <source>makes a draft invoice for you</source>
        <translation>請求書の下書きを作成</translation>
    </message>
    <message>
        <source>makes an invoice and issues it</source>
        <translation>請求書を作成して発行</translation>
    </message>
    <message>
        <source>mo</source>
        <translation>月</translation>
    </message>
    <message>
        <source>month</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>months</source>
        <translation>か月</translation>
    </message>
    <message>
        <source>moved from %@</source>
        <translation>%@ から移動</translation>
    </message>
    <message>
        <source>not in money in or out</source>
        <translation>入金にも支出にも含まない</translation>
    </message>
    <message>
        <source>on</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>only a reminder</source>
        <translation>リマインダーのみ</translation>
    </message>
    <message>
        <source>records itself</source>
        <translation>自動で記帳</translation>
    </message>
    <message>
        <source>reminder only</source>
        <translation>リマインダーのみ</translation>
    </message>
    <message>
        <source>the account it’s for</source>
        <translation>対象の勘定科目</translation>
    </message>
    <message>
        <source>the account it’s paid from</source>
        <translation>支払元の勘定科目</translation>
    </message>
    <message>
        <source>the exchange rate</source>
        <translation>為替レート</translation>
    </message>
    <message>
        <source>times</source>
        <translation>回</translation>
    </message>
    <message>
        <source>used for each run</source>
        <translation>各回に使用</translation>
    </message>
    <message>
        <source>waits as a draft for you</source>
        <translation>下書きとして待機</translation>
    </message>
    <message>
        <source>was %@</source>
        <translation>予定 %@</translation>
    </message>
    <message>
        <source>week</source>
        <translation>週</translation>
    </message>
    <message>
        <source>weekend: Friday before</source>
        <translation>週末：前の金曜日</translation>
    </message>
    <message>
        <source>weekend: Monday after</source>
        <translation>週末：翌月曜日</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>週</translation>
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
        <translation>編集中に「%@」が変更されました</translation>
    </message>
    <message>
        <source>“%@” left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>このエディタを開いたあとに「%@」が帳簿から削除されました。保存すると、ここで入力した内容が戻ります。</translation>
    </message>
    <message>
        <source>“%@” posts now, as its item is set to record it.</source>
        <translation>記帳する設定のため、「%@」は今すぐ記帳されます。</translation>
    </message>
    <message>
        <source>“%@” was removed while you were editing it</source>
        <translation>編集中に「%@」が削除されました</translation>
    </message>
    <message>
        <source>… last %@ · %ld runs</source>
        <translation>… 最後 %@ · %ld 回</translation>
    </message>
    <message>
        <source>%1$@ · due %2$@</source>
        <translation>%1$@ · 期日 %2$@</translation>
    </message>
    <message>
        <source>%@ in the period</source>
        <translation>期間内 %@</translation>
    </message>
    <message>
        <source>%@ is before your books start (%@), so there is nothing to list yet.</source>
        <translation>%@ は帳簿の開始日（%@）より前のため、まだ表示するものがありません。</translation>
    </message>
    <message>
        <source>%@ isn’t in this report. Check it before exporting.</source>
        <translation>%@ はこのレポートにありません。書き出す前に確認してください。</translation>
    </message>
    <message>
        <source>%@ margin</source>
        <translation>利益率 %@</translation>
    </message>
    <message>
        <source>%@ to date</source>
        <translation>%@ 累計</translation>
    </message>
    <message>
        <source>%@, in millions</source>
        <translation>%@、百万単位</translation>
    </message>
    <message>
        <source>%@, in thousands</source>
        <translation>%@、千単位</translation>
    </message>
    <message>
        <source>%@: none</source>
        <translation>%@：なし</translation>
    </message>
    <message numerus="yes">
        <source>%ld months</source>
        <translation>
            <numerusform>%ld か月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quarters</source>
        <translation>
            <numerusform>%ld 四半期</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 か月</translation>
    </message>
    <message>
        <source>A % is left blank when the base is zero or the result changes sign.</source>
        <translation>基準がゼロのとき、または結果の符号が変わるときは % を空欄にします。</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are hidden.</source>
        <translation>期間内に動きのない勘定は非表示です。</translation>
    </message>
    <message>
        <source>Accrual basis</source>
        <translation>発生主義</translation>
    </message>
    <message>
        <source>Aging lists what customers owe you and what you owe suppliers, once invoices or bills are issued.</source>
        <translation>請求書を発行し、支払請求書を登録すると、顧客からの未収額と仕入先への未払額が債権債務年齢表に表示されます。</translation>
    </message>
    <message>
        <source>Analyse with %@</source>
        <translation>%@ で分析</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>平均原価</translation>
    </message>
    <message>
        <source>Average cost [per unit]</source>
        <translation>平均取得単価</translation>
    </message>
    <message>
        <source>Balance-sheet accounts at their balance; income and expenses for this fiscal year.</source>
        <translation>貸借対照表の勘定は残高で、収益と費用は当会計年度分です。</translation>
    </message>
    <message>
        <source>Balanced · assets = liabilities + equity</source>
        <translation>貸借一致 · 資産 = 負債 + 純資産</translation>
    </message>
    <message>
        <source>Balanced · debits = credits</source>
        <translation>貸借一致 · 借方 = 貸方</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation>最も良い月</translation>
    </message>
    <message>
        <source>Best quarter</source>
        <translation>最も良い四半期</translation>
    </message>
    <message>
        <source>By age</source>
        <translation>経過日数別</translation>
    </message>
    <message>
        <source>By invoice date</source>
        <translation>請求日基準</translation>
    </message>
    <message>
        <source>Cash basis</source>
        <translation>現金主義</translation>
    </message>
    <message>
        <source>Cash basis is worked out for this report from the same entries: invoices and bills count when paid, in proportion to what was paid. Nothing in the books changes.</source>
        <translation>現金主義はこのレポートのために同じ仕訳から算出します。請求書と支払請求書は入出金の時点で、入出金額の割合に応じて計上されます。帳簿は変わりません。</translation>
    </message>
    <message>
        <source>Cash basis · income when it is received, expenses when they are paid</source>
        <translation>現金主義 · 収益は入金時、費用は支払時</translation>
    </message>
    <message>
        <source>Cash flow fills in once money moves in a bank or cash account.</source>
        <translation>銀行口座や現金勘定でお金が動くと、キャッシュフローが表示されます。</translation>
    </message>
    <message>
        <source>Cash on %@</source>
        <translation>%@ の現預金</translation>
    </message>
    <message>
        <source>Choose another model</source>
        <translation>別のモデルを選択</translation>
    </message>
    <message>
        <source>Closing [report]</source>
        <translation>期末残高</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>期日前</translation>
    </message>
    <message>
        <source>Customer · invoice</source>
        <translation>顧客 · 請求書</translation>
    </message>
    <message>
        <source>Differs from %@ by %@</source>
        <translation>%@ と %@ の差があります</translation>
    </message>
    <message>
        <source>Drafted by %@ from this report’s figures · %@</source>
        <translation>%@ がこのレポートの数値から作成 · %@</translation>
    </message>
    <message>
        <source>Each invoice under its customer or vendor.</source>
        <translation>各請求書を顧客または仕入先の下に表示します。</translation>
    </message>
    <message>
        <source>End of last year [report]</source>
        <translation>前年末</translation>
    </message>
    <message>
        <source>End of previous month</source>
        <translation>前月末</translation>
    </message>
    <message>
        <source>Expenses paid</source>
        <translation>支払済み費用</translation>
    </message>
    <message>
        <source>FY %@</source>
        <translation>%@ 年度</translation>
    </message>
    <message>
        <source>FY %@ [in a sentence]</source>
        <translation>%@ 年度</translation>
    </message>
    <message>
        <source>Figures up to %@ are final (books closed through that day); later ones can still change.</source>
        <translation>%@ までの数値は確定済みです（その日まで締め済み）。以降はまだ変わることがあります。</translation>
    </message>
    <message>
        <source>Final [report]</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Full [amounts]</source>
        <translation>全額</translation>
    </message>
    <message>
        <source>Go to %@</source>
        <translation>%@ へ移動</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>総額</translation>
    </message>
    <message>
        <source>In millions</source>
        <translation>百万単位</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>期間内</translation>
    </message>
    <message>
        <source>In thousands</source>
        <translation>千単位</translation>
    </message>
    <message>
        <source>Income received</source>
        <translation>受取済み収益</translation>
    </message>
    <message>
        <source>Income, net</source>
        <translation>収益（純額）</translation>
    </message>
    <message>
        <source>Indirect method</source>
        <translation>間接法</translation>
    </message>
    <message>
        <source>Investments differ from your holdings by %@</source>
        <translation>投資が保有資産と %@ 異なります</translation>
    </message>
    <message>
        <source>Matches %@</source>
        <translation>%@ と一致</translation>
    </message>
    <message>
        <source>Matches %@ · %@</source>
        <translation>%@ と一致 · %@</translation>
    </message>
    <message>
        <source>Matches the banks</source>
        <translation>銀行と一致</translation>
    </message>
    <message>
        <source>Monthly average</source>
        <translation>月平均</translation>
    </message>
    <message>
        <source>Months [report]</source>
        <translation>月別</translation>
    </message>
    <message>
        <source>Months before your books start (%@) are left out.</source>
        <translation>帳簿の開始日（%@）より前の月は含めません。</translation>
    </message>
    <message>
        <source>Entries dated before your books start (%@) count in the opening balances, not in this report: %@.</source>
        <translation>帳簿の開始日（%@）より前の日付の仕訳は、このレポートではなく期首残高に含まれます：%@。</translation>
    </message>
    <message>
        <source>Movement [report]</source>
        <translation>増減</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>当期純利益</translation>
    </message>
    <message>
        <source>Net income · cash</source>
        <translation>純利益 · 現金主義</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>次のステップ</translation>
    </message>
    <message>
        <source>Nothing sold or earned on investments yet.</source>
        <translation>投資の売却や収益はまだありません。</translation>
    </message>
    <message>
        <source>Off by %@ against the banks</source>
        <translation>銀行と %@ の差</translation>
    </message>
    <message>
        <source>Off by %@ · assets differ from liabilities + equity</source>
        <translation>%@ の差 · 資産と負債 + 純資産が一致しません</translation>
    </message>
    <message>
        <source>Off by %@ · debits and credits differ</source>
        <translation>%@ の差 · 借方と貸方が一致しません</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>One row per customer or vendor.</source>
        <translation>顧客または仕入先ごとに1行。</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your books.</source>
        <translation>このレポートの数値と期間のみを、あなたのキーで %@ に送信します。ツールも帳簿の他のデータも送りません。</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, through the %@ app on this computer and your own account. No tools, no other data from your books. Kelvo never uploads anything itself.</source>
        <translation>このレポートの数値と期間のみを、このコンピュータの %@ アプリとあなた自身のアカウントを通じて送ります。ツールも帳簿の他のデータも送りません。Kelvo 自体は何もアップロードしません。</translation>
    </message>
    <message>
        <source>Opening [report]</source>
        <translation>期首残高</translation>
    </message>
    <message>
        <source>Over %@</source>
        <translation>%@ 超</translation>
    </message>
    <message>
        <source>Over %@ days</source>
        <translation>%@ 日超</translation>
    </message>
    <message>
        <source>Over %@ months</source>
        <translation>%@ か月超</translation>
    </message>
    <message>
        <source>Over 1 month</source>
        <translation>1 か月超</translation>
    </message>
    <message>
        <source>Owed to you</source>
        <translation>未収額</translation>
    </message>
    <message>
        <source>Partly final</source>
        <translation>一部確定</translation>
    </message>
    <message>
        <source>Payables aging</source>
        <translation>買掛金年齢表</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>前期間</translation>
    </message>
    <message>
        <source>Profit &amp; loss fills in as soon as you record income or an expense. Record a transaction, create an invoice, or import a bank statement.</source>
        <translation>収益か費用を記録すると損益計算書が表示されます。取引を記録するか、請求書を作成するか、銀行明細を取り込んでください。</translation>
    </message>
    <message>
        <source>Profit and loss</source>
        <translation>損益計算書</translation>
    </message>
    <message>
        <source>Q%@ %@</source>
        <translation>Q%@ %@</translation>
    </message>
    <message>
        <source>Quarterly average</source>
        <translation>四半期平均</translation>
    </message>
    <message>
        <source>Quarters [report]</source>
        <translation>四半期別</translation>
    </message>
    <message>
        <source>Realized gains</source>
        <translation>実現損益</translation>
    </message>
    <message>
        <source>Realized gains and investment income</source>
        <translation>実現損益と投資収益</translation>
    </message>
    <message>
        <source>Receivables aging</source>
        <translation>売掛金年齢表</translation>
    </message>
    <message>
        <source>Same period last year</source>
        <translation>前年同期</translation>
    </message>
    <message>
        <source>Show this account’s entries</source>
        <translation>この勘定の仕訳を表示</translation>
    </message>
    <message>
        <source>Since fiscal year start</source>
        <translation>会計年度の開始以降</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Supplier · bill</source>
        <translation>仕入先 · 支払請求書</translation>
    </message>
    <message>
        <source>Tax withheld</source>
        <translation>源泉所得税</translation>
    </message>
    <message>
        <source>The balance sheet fills in as soon as you record an opening balance or a transaction.</source>
        <translation>期首残高か取引を記録すると貸借対照表が表示されます。</translation>
    </message>
    <message>
        <source>The books are closed for this whole period</source>
        <translation>この期間はすべて締め済みです</translation>
    </message>
    <message>
        <source>The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year &amp; closing.</source>
        <translation>%@ まで締め済みのため、これらの数値は確定です。設定 › 会計年度と締めで再開できます。</translation>
    </message>
    <message>
        <source>The columns read %@.</source>
        <translation>列は %@ です。</translation>
    </message>
    <message>
        <source>The trial balance lists every account once something is posted.</source>
        <translation>何か転記されると、試算表にすべての勘定が表示されます。</translation>
    </message>
    <message>
        <source>Unpaid bills</source>
        <translation>未払いの支払請求書</translation>
    </message>
    <message>
        <source>Unrealized gains (holdings not sold) are on the Balance sheet and in Profit &amp; loss, not here.</source>
        <translation>評価損益（未売却の保有資産）はここではなく、貸借対照表と損益計算書にあります。</translation>
    </message>
    <message>
        <source>Up to 1 month</source>
        <translation>1 か月以内</translation>
    </message>
    <message>
        <source>Use %@ instead</source>
        <translation>代わりに %@ を使う</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>注意点</translation>
    </message>
    <message>
        <source>Weakest month</source>
        <translation>最も弱い月</translation>
    </message>
    <message>
        <source>Weakest quarter</source>
        <translation>最も弱い四半期</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>変化した点</translation>
    </message>
    <message>
        <source>Years [report]</source>
        <translation>年別</translation>
    </message>
    <message>
        <source>Years are your fiscal year (from %@)</source>
        <translation>年は会計年度です（%@ 開始）</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>未払額</translation>
    </message>
    <message>
        <source>Your figures are already short: thousands would round them away.</source>
        <translation>数値がすでに小さいため、千単位では丸められて消えてしまいます。</translation>
    </message>
    <message>
        <source>accounts with no activity are hidden (View)</source>
        <translation>動きのない勘定は非表示（表示）</translation>
    </message>
    <message>
        <source>accrual basis: %@</source>
        <translation>発生主義：%@</translation>
    </message>
    <message>
        <source>aged by invoice date in %@</source>
        <translation>請求日基準で %@ に区分</translation>
    </message>
    <message>
        <source>balance-sheet accounts at their balance; income and expenses for the fiscal year from %@</source>
        <translation>貸借対照表の勘定は残高、収益と費用は %@ からの会計年度分</translation>
    </message>
    <message>
        <source>bank and cash accounts %@</source>
        <translation>銀行・現金勘定 %@</translation>
    </message>
    <message>
        <source>by due date</source>
        <translation>期日基準</translation>
    </message>
    <message>
        <source>compared with %@</source>
        <translation>%@ と比較</translation>
    </message>
    <message>
        <source>edited by you</source>
        <translation>あなたが編集</translation>
    </message>
    <message>
        <source>equals total assets</source>
        <translation>資産合計と一致</translation>
    </message>
    <message>
        <source>fiscal year from %@</source>
        <translation>%@ 開始の会計年度</translation>
    </message>
    <message>
        <source>lateness counts from the due date</source>
        <translation>遅延は期日から数えます</translation>
    </message>
    <message>
        <source>nothing sold in %@</source>
        <translation>%@ に売却なし</translation>
    </message>
    <message>
        <source>one row per customer or vendor (View › Show invoices for the detail)</source>
        <translation>顧客・仕入先ごとに1行（詳細は 表示 › 請求書を表示）</translation>
    </message>
    <message>
        <source>overpayments and credits are listed apart</source>
        <translation>過払いとクレジットは別に表示</translation>
    </message>
    <message>
        <source>unrealized gains are on the Balance sheet and in Profit and loss</source>
        <translation>評価損益は貸借対照表と損益計算書にあります</translation>
    </message>
    <message>
        <source>— %@ is before your books start (%@), so there’s nothing to compare with yet.</source>
        <translation>— %@ は帳簿の開始日（%@）より前のため、まだ比較対象がありません。</translation>
    </message>
    <message>
        <source>Accrual</source>
        <translation>発生主義</translation>
    </message>
    <message>
        <source>Age by</source>
        <translation>経過の基準</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Before your books start</source>
        <translation>帳簿の開始前</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>現預金</translation>
    </message>
    <message>
        <source>Click a line to open its entry</source>
        <translation>行をクリックして仕訳を開く</translation>
    </message>
    <message>
        <source>Earlier columns</source>
        <translation>前の列</translation>
    </message>
    <message>
        <source>Fiscal year &amp; closing</source>
        <translation>会計年度と締め</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>明細を取り込む</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>請求日</translation>
    </message>
    <message>
        <source>Later columns</source>
        <translation>後の列</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>この期間の仕訳はありません。</translation>
    </message>
    <message>
        <source>Nothing posted yet</source>
        <translation>まだ転記がありません</translation>
    </message>
    <message>
        <source>Open in General ledger</source>
        <translation>総勘定元帳で開く</translation>
    </message>
    <message>
        <source>Show account codes</source>
        <translation>勘定コードを表示</translation>
    </message>
    <message>
        <source>Show accounts with no activity</source>
        <translation>動きのない勘定を表示</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>請求書を表示</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>%@ by %@</source>
        <translation>%2$@までに %1$@</translation>
    </message>
    <message>
        <source>%@ · overdue</source>
        <translation>%@ · 期限超過</translation>
    </message>
    <message numerus="yes">
        <source>%ld items · all booked</source>
        <translation>
            <numerusform>%ld件 · すべて計上済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue · %@</source>
        <translation>
            <numerusform>期限超過 %ld件 · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items due</source>
        <translation>
            <numerusform>期日の定期項目 %ld件</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>今日に戻る</translation>
    </message>
    <message>
        <source>Cash after</source>
        <translation>残高（後）</translation>
    </message>
    <message>
        <source>Cash at end of day</source>
        <translation>日末の現預金</translation>
    </message>
    <message>
        <source>Cash at end, %@</source>
        <translation>%@ 時点の現預金</translation>
    </message>
    <message>
        <source>Cash today</source>
        <translation>今日の現預金</translation>
    </message>
    <message>
        <source>Cash today · %@</source>
        <translation>今日の現預金 · %@</translation>
    </message>
    <message>
        <source>Click to see the list</source>
        <translation>クリックして一覧を表示</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>今後の予定</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts</source>
        <translation>
            <numerusform>下書きを %ld件作成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts for recurring items due by today?</source>
        <translation>
            <numerusform>今日までに期日を迎えた定期項目の下書きを %ld件作成しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>Create drafts…</source>
        <translation>下書きを作成…</translation>
    </message>
    <message>
        <source>Draft entry · doesn’t move cash</source>
        <translation>下書きの仕訳 · 現金の動きなし</translation>
    </message>
    <message>
        <source>Draft · not cash</source>
        <translation>下書き · 資金移動なし</translation>
    </message>
    <message>
        <source>Draft, not cash · %@</source>
        <translation>下書き（資金移動なし）· %@</translation>
    </message>
    <message>
        <source>Due · invoice or bill</source>
        <translation>期日 · 請求書または支払請求書</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Expected in</source>
        <translation>入金予定</translation>
    </message>
    <message>
        <source>Expected out</source>
        <translation>出金予定</translation>
    </message>
    <message>
        <source>Investments · expected, from last year</source>
        <translation>投資 · 昨年実績からの予定</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>最低残高</translation>
    </message>
    <message>
        <source>New on %@</source>
        <translation>%@ に新規</translation>
    </message>
    <message>
        <source>New transaction on %@</source>
        <translation>%@ の新しい取引</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>今後14日間</translation>
    </message>
    <message>
        <source>Nothing booked or scheduled this month.</source>
        <translation>今月は計上・予定ともにありません。</translation>
    </message>
    <message>
        <source>Nothing due in the next two weeks.</source>
        <translation>今後2週間に期日のものはありません。</translation>
    </message>
    <message>
        <source>Nothing in %@</source>
        <translation>%@ は何もありません</translation>
    </message>
    <message>
        <source>Nothing is booked or scheduled this month.</source>
        <translation>今月は計上・予定ともにありません。</translation>
    </message>
    <message>
        <source>Nothing on this day</source>
        <translation>この日は何もありません</translation>
    </message>
    <message>
        <source>Open in Taxes</source>
        <translation>税金で開く</translation>
    </message>
    <message>
        <source>Overdue invoices and non-cash drafts aren’t counted</source>
        <translation>期限超過の請求書と資金移動のない下書きは含まれません</translation>
    </message>
    <message>
        <source>Overdue items and drafts don’t change “Cash after” until they’re paid or posted.</source>
        <translation>期限超過の項目と下書きは、支払いまたは記帳されるまで「残高（後）」を変えません。</translation>
    </message>
    <message>
        <source>Planned · recurring</source>
        <translation>予定 · 定期</translation>
    </message>
    <message>
        <source>Projected %@</source>
        <translation>%@ の見込み</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Record payment…</source>
        <translation>支払を記録…</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>記録…</translation>
    </message>
    <message>
        <source>Review drafts</source>
        <translation>下書きを確認</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Showing drafts that move no cash</source>
        <translation>現金の動きがない下書きを表示中</translation>
    </message>
    <message>
        <source>Showing overdue items</source>
        <translation>期限超過の項目を表示中</translation>
    </message>
    <message>
        <source>Tax deadline</source>
        <translation>税の期限</translation>
    </message>
    <message>
        <source>Tax deadline · %@</source>
        <translation>税の期限 · %@</translation>
    </message>
    <message>
        <source>These books start in %@, so there’s nothing booked or scheduled this month.</source>
        <translation>この帳簿は %@ から始まるため、今月は計上・予定ともにありません。</translation>
    </message>
    <message>
        <source>Today is %@</source>
        <translation>今日は %@</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>最新です</translation>
    </message>
    <message>
        <source>Week of %@ – %@</source>
        <translation>%@ – %@ の週</translation>
    </message>
    <message>
        <source>Week · cash</source>
        <translation>週 · 現預金</translation>
    </message>
    <message>
        <source>and %ld more</source>
        <translation>ほか %ld件</translation>
    </message>
    <message>
        <source>bill</source>
        <translation>支払請求書</translation>
    </message>
    <message>
        <source>booked net</source>
        <translation>計上純額</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>利札</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>配当</translation>
    </message>
    <message>
        <source>half-year interest</source>
        <translation>半年分の利息</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>利息</translation>
    </message>
    <message>
        <source>matures</source>
        <translation>満期</translation>
    </message>
    <message>
        <source>paid back</source>
        <translation>償還</translation>
    </message>
    <message>
        <source>%@ entered</source>
        <translation>%@ を登録</translation>
    </message>
    <message>
        <source>%@ issued</source>
        <translation>%@ を発行</translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts are dated on or before then. They can’t be posted after closing.</source>
        <translation>
            <numerusform>%ld 件の下書きがその日以前の日付です。締めた後は記帳できません。</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld contacts</source>
        <translation>%ld / %ld 件の取引先</translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue</source>
        <translation>
            <numerusform>%ld 件期限超過</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld prices are older than %@</source>
        <translation>
            <numerusform>%ld 件の価格が %@ より古い</numerusform>
        </translation>
    </message>
    <message>
        <source>1–30 days</source>
        <translation>1–30 日</translation>
    </message>
    <message>
        <source>31–60 days</source>
        <translation>31–60 日</translation>
    </message>
    <message>
        <source>61–90 days</source>
        <translation>61–90 日</translation>
    </message>
    <message>
        <source>Add customers and vendors to tag entries, invoices and bills.</source>
        <translation>顧客と仕入先を追加すると、仕訳、請求書、支払請求書に紐づけられます。</translation>
    </message>
    <message>
        <source>Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.</source>
        <translation>アーカイブした取引先は一覧や選択肢から消えます。履歴は帳簿に残り、「復元」で元に戻せます。</translation>
    </message>
    <message>
        <source>Avg. days to pay</source>
        <translation>平均支払日数</translation>
    </message>
    <message>
        <source>Billed this year</source>
        <translation>今年の請求額</translation>
    </message>
    <message>
        <source>Close through</source>
        <translation>締め日</translation>
    </message>
    <message>
        <source>Closed through %@.</source>
        <translation>%@ まで締め済みです。</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>担当者</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>再開できませんでした</translation>
    </message>
    <message>
        <source>Customer and vendor</source>
        <translation>顧客兼仕入先</translation>
    </message>
    <message>
        <source>Customer since %@</source>
        <translation>%@ からの顧客</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>Customers owe you</source>
        <translation>顧客からの未収</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Days until due. Sets the due date on new documents.</source>
        <translation>支払期日までの日数。新しい書類の期日に使われます。</translation>
    </message>
    <message>
        <source>Default currency</source>
        <translation>既定の通貨</translation>
    </message>
    <message>
        <source>Default · %@</source>
        <translation>既定 · %@</translation>
    </message>
    <message>
        <source>Document language</source>
        <translation>書類の言語</translation>
    </message>
    <message>
        <source>Edit tax code</source>
        <translation>税コードを編集</translation>
    </message>
    <message>
        <source>Every digit is kept.</source>
        <translation>すべての桁が保持されます。</translation>
    </message>
    <message>
        <source>Everything after the opening balances can be changed again, by you and by agents. Close them again when you’re done.</source>
        <translation>期首残高以降のすべてを、あなたもエージェントも再び変更できるようになります。終わったら再び締めてください。</translation>
    </message>
    <message>
        <source>Exempt [tax kind]</source>
        <translation>非課税</translation>
    </message>
    <message>
        <source>Exempt codes post nowhere</source>
        <translation>非課税コードはどこにも記帳されません</translation>
    </message>
    <message>
        <source>Exempt sales are listed on sales returns; nothing is owed on them.</source>
        <translation>非課税売上は売上の申告書に記載されますが、税額は発生しません。</translation>
    </message>
    <message>
        <source>Has open balance</source>
        <translation>未決済残高あり</translation>
    </message>
    <message>
        <source>Hidden from lists and pickers. Its history stays in the books.</source>
        <translation>一覧や選択肢に表示されません。履歴は帳簿に残ります。</translation>
    </message>
    <message>
        <source>Holdings at market are at their %@ prices.</source>
        <translation>時価評価の保有資産は %@ の価格になっています。</translation>
    </message>
    <message>
        <source>Invoiced this year</source>
        <translation>今年の請求額</translation>
    </message>
    <message>
        <source>Invoices, payments and credits in the period, with what’s still open. Send it to chase payment.</source>
        <translation>期間内の請求書・入金・クレジットと未決済分。送付して支払いを促しましょう。</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>最終取引</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>期限超過</translation>
    </message>
    <message>
        <source>New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.</source>
        <translation>%@ 宛ての新しい請求書は %@・%@ で始まり、金額は %@ のように書かれます。請求書ごとに変更できます。</translation>
    </message>
    <message>
        <source>New tax code</source>
        <translation>新しい税コード</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>勘定なし</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>取引先はまだありません</translation>
    </message>
    <message>
        <source>No email or phone yet</source>
        <translation>メールも電話もまだありません</translation>
    </message>
    <message>
        <source>No return to file</source>
        <translation>申告不要</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Not tracked</source>
        <translation>管理しない</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become Final. No entry is posted and no money moves. Reopen undoes it.</source>
        <translation>その日以前のものは、あなたもAIエージェントも変更できなくなります。それまでのレポートは確定になります。仕訳は記帳されず、お金も動きません。「再開」で元に戻せます。</translation>
    </message>
    <message>
        <source>Open balance</source>
        <translation>未決済残高</translation>
    </message>
    <message>
        <source>Open: nothing is locked.</source>
        <translation>未締め：何もロックされていません。</translation>
    </message>
    <message>
        <source>Open: only the opening balances on %@ are locked.</source>
        <translation>未締め：%@ の期首残高のみロックされています。</translation>
    </message>
    <message>
        <source>Optional. Printed as “Attn.” under their name on invoices.</source>
        <translation>任意。請求書の宛名の下に「ご担当」として印刷されます。</translation>
    </message>
    <message>
        <source>Over 90 days</source>
        <translation>90 日超</translation>
    </message>
    <message>
        <source>Owes you</source>
        <translation>未収</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF 書類</translation>
    </message>
    <message>
        <source>Paper for this contact</source>
        <translation>この取引先の書類</translation>
    </message>
    <message>
        <source>Payment made · %@</source>
        <translation>支払済み · %@</translation>
    </message>
    <message>
        <source>Payment received · %@</source>
        <translation>入金 · %@</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>Posts to</source>
        <translation>記帳先</translation>
    </message>
    <message>
        <source>Purchase [tax kind]</source>
        <translation>仕入</translation>
    </message>
    <message>
        <source>Refund paid · %@</source>
        <translation>返金支払 · %@</translation>
    </message>
    <message>
        <source>Refund received · %@</source>
        <translation>返金受領 · %@</translation>
    </message>
    <message>
        <source>Reopen the books?</source>
        <translation>帳簿の締めを解除しますか？</translation>
    </message>
    <message>
        <source>Return due</source>
        <translation>申告期限</translation>
    </message>
    <message>
        <source>Revalue investments</source>
        <translation>投資を再評価</translation>
    </message>
    <message>
        <source>Sales [tax kind]</source>
        <translation>売上</translation>
    </message>
    <message>
        <source>Search name, email, phone, tax ID</source>
        <translation>名前・メール・電話・税番号を検索</translation>
    </message>
    <message>
        <source>Show drafts</source>
        <translation>下書きを表示</translation>
    </message>
    <message>
        <source>Statement %@ %@</source>
        <translation>取引明細書 %@ %@</translation>
    </message>
    <message>
        <source>Statement %@ [customer]</source>
        <translation>取引明細書 %@</translation>
    </message>
    <message>
        <source>Statement for %@</source>
        <translation>%@ の取引明細書</translation>
    </message>
    <message>
        <source>Statement…</source>
        <translation>取引明細書…</translation>
    </message>
    <message>
        <source>The deadline (%@ each year) shows on your Calendar.</source>
        <translation>期限（毎年 %@）がカレンダーに表示されます。</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each month) shows on your Calendar.</source>
        <translation>期限（各月の翌月 %@）がカレンダーに表示されます。</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each quarter) shows on your Calendar.</source>
        <translation>期限（各四半期の翌月 %@）がカレンダーに表示されます。</translation>
    </message>
    <message>
        <source>They still owe you %@.</source>
        <translation>まだ %@ の未収があります。</translation>
    </message>
    <message>
        <source>Try another tab or filter, or clear the search.</source>
        <translation>別のタブやフィルタを試すか、検索を消去してください。</translation>
    </message>
    <message>
        <source>Try another tab, search or filter.</source>
        <translation>別のタブ、検索、フィルタを試してください。</translation>
    </message>
    <message>
        <source>Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.</source>
        <translation>事業に適用される税率を使ってください。請求書・支払請求書・給与の明細行にこのコードを付けます。</translation>
    </message>
    <message>
        <source>Usual account</source>
        <translation>よく使う勘定</translation>
    </message>
    <message>
        <source>VAT-11</source>
        <translation>消費税-10</translation>
    </message>
    <message>
        <source>Vendor since %@</source>
        <translation>%@ からの仕入先</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>仕入先</translation>
    </message>
    <message>
        <source>Withholding [tax kind]</source>
        <translation>源泉徴収</translation>
    </message>
    <message>
        <source>You owe vendors</source>
        <translation>仕入先への未払い</translation>
    </message>
    <message>
        <source>You still owe them %@.</source>
        <translation>まだ %@ の未払いがあります。</translation>
    </message>
    <message>
        <source>change to book %@</source>
        <translation>帳簿価額の変動 %@</translation>
    </message>
    <message>
        <source>e.g. Acme Robotics</source>
        <translation>例：Acme Robotics</translation>
    </message>
    <message>
        <source>e.g. Dana Whitfield, Accounts payable</source>
        <translation>例：Dana Whitfield、買掛金担当</translation>
    </message>
    <message>
        <source>e.g. Value added tax</source>
        <translation>例：消費税</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>この取引先</translation>
    </message>
    <message numerus="yes">
        <source>used on %ld lines</source>
        <translation>
            <numerusform>%ld 行で使用</numerusform>
        </translation>
    </message>
    <message>
        <source>used on 1 line</source>
        <translation>1 行で使用</translation>
    </message>
    <message>
        <source>%@ · credit on %@</source>
        <translation>%@ · %@ へのクレジット</translation>
    </message>
    <message>
        <source>Charges − payments</source>
        <translation>請求 − 入金</translation>
    </message>
    <message>
        <source>Date · document</source>
        <translation>日付 · 書類</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>期首残高</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>取引明細書</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>未決済</translation>
    </message>
    <message>
        <source>Assets equal liabilities plus equity</source>
        <translation>資産は負債と純資産の合計に一致</translation>
    </message>
    <message>
        <source>Bought investments</source>
        <translation>購入した投資</translation>
    </message>
    <message>
        <source>Cash at the end</source>
        <translation>期末の現預金</translation>
    </message>
    <message>
        <source>Cash at the start</source>
        <translation>期首の現預金</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>原価</translation>
    </message>
    <message>
        <source>Cost of revenue</source>
        <translation>売上原価</translation>
    </message>
    <message>
        <source>Credits and overpayments</source>
        <translation>クレジットと過払い</translation>
    </message>
    <message>
        <source>Credits from suppliers</source>
        <translation>仕入先からのクレジット</translation>
    </message>
    <message>
        <source>Debits equal credits</source>
        <translation>借方と貸方が一致</translation>
    </message>
    <message>
        <source>Earnings from earlier years</source>
        <translation>繰越利益</translation>
    </message>
    <message>
        <source>Earnings before the books start</source>
        <translation>帳簿開始前の損益</translation>
    </message>
    <message>
        <source>Financing activities</source>
        <translation>財務活動</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>損益</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>売上総利益</translation>
    </message>
    <message>
        <source>Income · gross, tax withheld and net</source>
        <translation>収益 · 総額、源泉所得税、純額</translation>
    </message>
    <message>
        <source>Investing activities</source>
        <translation>投資活動</translation>
    </message>
    <message>
        <source>Investments match your holdings</source>
        <translation>投資は保有資産と一致</translation>
    </message>
    <message>
        <source>Less income reinvested · not cash</source>
        <translation>再投資された収益を控除 · 非資金</translation>
    </message>
    <message>
        <source>Less realized gains · counted in investing</source>
        <translation>実現損益を控除 · 投資活動に計上</translation>
    </message>
    <message>
        <source>Less unrealized gains · not cash</source>
        <translation>評価損益を控除 · 非資金</translation>
    </message>
    <message>
        <source>Matches the change in your bank balances</source>
        <translation>銀行残高の増減と一致</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>財務活動によるキャッシュ・フロー</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>投資活動によるキャッシュ・フロー</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>営業活動によるキャッシュ・フロー</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>現預金の純増減</translation>
    </message>
    <message>
        <source>Net income, year to date</source>
        <translation>純利益（年初来）</translation>
    </message>
    <message>
        <source>No contact</source>
        <translation>取引先なし</translation>
    </message>
    <message>
        <source>No income in this period</source>
        <translation>この期間の収益はありません</translation>
    </message>
    <message>
        <source>Nothing in this period</source>
        <translation>この期間は何もありません</translation>
    </message>
    <message>
        <source>Nothing sold in this period</source>
        <translation>この期間の売却はありません</translation>
    </message>
    <message>
        <source>Operating activities</source>
        <translation>営業活動</translation>
    </message>
    <message>
        <source>Operating expenses</source>
        <translation>営業費用</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>営業利益</translation>
    </message>
    <message>
        <source>Other income and expenses</source>
        <translation>その他の収益と費用</translation>
    </message>
    <message>
        <source>Other income · investments</source>
        <translation>その他の収益 · 投資</translation>
    </message>
    <message>
        <source>Proceeds</source>
        <translation>売却代金</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Realized gains and income</source>
        <translation>実現損益と収益</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>売上高</translation>
    </message>
    <message>
        <source>Sold %@</source>
        <translation>%@ を売却</translation>
    </message>
    <message>
        <source>Sold investments</source>
        <translation>売却した投資</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>資産合計</translation>
    </message>
    <message>
        <source>Total cost of revenue</source>
        <translation>売上原価合計</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>純資産合計</translation>
    </message>
    <message>
        <source>Total from investments</source>
        <translation>投資損益合計</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>収益合計</translation>
    </message>
    <message>
        <source>Total liabilities</source>
        <translation>負債合計</translation>
    </message>
    <message>
        <source>Total liabilities &amp; equity</source>
        <translation>負債・純資産合計</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>営業費用合計</translation>
    </message>
    <message>
        <source>Total other income and expenses</source>
        <translation>その他の収益と費用の合計</translation>
    </message>
    <message>
        <source>Total owed to you</source>
        <translation>未収額合計</translation>
    </message>
    <message>
        <source>Total realized gains</source>
        <translation>実現損益合計</translation>
    </message>
    <message>
        <source>Total you owe</source>
        <translation>未払額合計</translation>
    </message>
    <message>
        <source>Payables</source>
        <translation>買掛金</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>売掛金</translation>
    </message>
    <message>
        <source>Cash [basis]</source>
        <translation>現金主義</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>View [report menu]</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>%@ mo if all income stopped</source>
        <translation>収益が止まれば %@ か月</translation>
    </message>
    <message>
        <source>%@ months if you sold investments</source>
        <translation>投資を売却すれば %@ か月</translation>
    </message>
    <message>
        <source>%@ profit</source>
        <translation>%@の利益</translation>
    </message>
    <message>
        <source>%@ unrealized</source>
        <translation>評価損益 %@</translation>
    </message>
    <message>
        <source>%@ vs %@</source>
        <translation>%@ 対 %@</translation>
    </message>
    <message>
        <source>%@ vs the 12 months before</source>
        <translation>%@（前の12か月比）</translation>
    </message>
    <message>
        <source>%@ · %@ vs %@</source>
        <translation>%@ · %@（%@ 比）</translation>
    </message>
    <message>
        <source>%@ × %@</source>
        <translation>%@ × %@</translation>
    </message>
    <message>
        <source>%@%% margin</source>
        <translation>利益率 %@%%</translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings</source>
        <translation>
            <numerusform>保有資産 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld done</source>
        <translation>%ld/%ld 完了</translation>
    </message>
    <message>
        <source>ARR</source>
        <translation>年間定期収益</translation>
    </message>
    <message>
        <source>ARR %@</source>
        <translation>年額 %@</translation>
    </message>
    <message>
        <source>All-time %@</source>
        <translation>累計 %@</translation>
    </message>
    <message>
        <source>All-time revenue</source>
        <translation>累計売上</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>遅れ</translation>
    </message>
    <message>
        <source>Breached</source>
        <translation>逸脱</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Cash in vs out</source>
        <translation>入金と出金</translation>
    </message>
    <message>
        <source>Cash ÷ average monthly costs, if all income stopped</source>
        <translation>現預金 ÷ 月平均コスト（収益が止まった場合）</translation>
    </message>
    <message>
        <source>Click to see transactions</source>
        <translation>クリックして取引を表示</translation>
    </message>
    <message>
        <source>Continue setup</source>
        <translation>設定を続ける</translation>
    </message>
    <message>
        <source>Everything earned since day one</source>
        <translation>初日からの売上すべて</translation>
    </message>
    <message>
        <source>Finish setting up your books</source>
        <translation>帳簿の設定を完了しましょう</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>固定額</translation>
    </message>
    <message numerus="yes">
        <source>From %ld recurring items</source>
        <translation>
            <numerusform>%ld 件の定期項目から</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth needs 2 years of books</source>
        <translation>成長率には2年分の帳簿が必要</translation>
    </message>
    <message>
        <source>Growth vs last year</source>
        <translation>前年比成長率</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>良好</translation>
    </message>
    <message>
        <source>Holdings at market value</source>
        <translation>時価評価の保有資産</translation>
    </message>
    <message>
        <source>Income over the past 12 months</source>
        <translation>過去12か月の収益</translation>
    </message>
    <message>
        <source>Last 12 months: %@</source>
        <translation>過去12か月：%@</translation>
    </message>
    <message>
        <source>MRR</source>
        <translation>月次定期収益</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>達成</translation>
    </message>
    <message>
        <source>Monthly income from recurring items</source>
        <translation>定期項目からの月次収益</translation>
    </message>
    <message>
        <source>Needs a month of costs</source>
        <translation>1か月分のコストが必要</translation>
    </message>
    <message>
        <source>Needs a year of books</source>
        <translation>1年分の帳簿が必要</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>要対応</translation>
    </message>
    <message>
        <source>No targets yet. Set one in Goals, like %@ MRR by June.</source>
        <translation>目標はまだありません。「目標」で設定しましょう（例：6月までに月次定期収益 %@）。</translation>
    </message>
    <message>
        <source>Not burning · %@ / mo</source>
        <translation>キャッシュ減少なし · %@ / 月</translation>
    </message>
    <message>
        <source>On pace</source>
        <translation>順調</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>すべて開く</translation>
    </message>
    <message>
        <source>Operating cost</source>
        <translation>営業費用</translation>
    </message>
    <message>
        <source>Plus cash, less debts</source>
        <translation>現預金を加え、負債を差し引く</translation>
    </message>
    <message>
        <source>Plus investments</source>
        <translation>投資を加算</translation>
    </message>
    <message>
        <source>Profit (12 mo)</source>
        <translation>利益（12か月）</translation>
    </message>
    <message>
        <source>Profit · last 12 months</source>
        <translation>利益 · 過去12か月</translation>
    </message>
    <message>
        <source>Reporting in %@</source>
        <translation>報告通貨 %@</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>売上</translation>
    </message>
    <message>
        <source>Revenue %@</source>
        <translation>売上 %@</translation>
    </message>
    <message>
        <source>Revenue (12 mo)</source>
        <translation>売上（12か月）</translation>
    </message>
    <message>
        <source>Revenue less costs, past 12 months</source>
        <translation>売上からコストを引いた額（過去12か月）</translation>
    </message>
    <message>
        <source>Revenue this month against the same month last year</source>
        <translation>今月の売上と前年同月の比較</translation>
    </message>
    <message>
        <source>Revenue · last 12 months</source>
        <translation>売上 · 過去12か月</translation>
    </message>
    <message>
        <source>Runway</source>
        <translation>ランウェイ</translation>
    </message>
    <message>
        <source>Set your own formula</source>
        <translation>独自の計算式を設定</translation>
    </message>
    <message>
        <source>Show in this tile</source>
        <translation>このタイルに表示</translation>
    </message>
    <message>
        <source>Since %@</source>
        <translation>%@ 以降</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>This month against a year ago</source>
        <translation>今月と1年前の比較</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>現預金合計</translation>
    </message>
    <message>
        <source>Where a straight line to the deadline would be today: %@</source>
        <translation>期限までの直線上の今日の位置：%@</translation>
    </message>
    <message>
        <source>Your formula · click to change</source>
        <translation>独自の計算式 · クリックで変更</translation>
    </message>
    <message>
        <source>by %@</source>
        <translation>%@ まで</translation>
    </message>
    <message>
        <source>e.g. 3 × revenue, or 5 × ARR</source>
        <translation>例：売上 × 3、または年間定期収益 × 5</translation>
    </message>
    <message>
        <source>plus investments</source>
        <translation>投資を加算</translation>
    </message>
    <message>
        <source>prices %@</source>
        <translation>価格 %@</translation>
    </message>
    <message>
        <source>vs %@</source>
        <translation>%@ 比</translation>
    </message>
    <message>
        <source>%@ is clear for %@.</source>
        <translation>%1$@ は %2$@ について精算済みです。</translation>
    </message>
    <message>
        <source>%@ of cash · don’t spend this</source>
        <translation>現預金のうち %@ · 使わないでください</translation>
    </message>
    <message>
        <source>%@ of profit</source>
        <translation>利益の %@</translation>
    </message>
    <message>
        <source>%@ of profit · %@ shows a loss of %@ so far</source>
        <translation>利益の %1$@ · %2$@ はこれまで %3$@ の損失です</translation>
    </message>
    <message>
        <source>%@ of profit · no profit yet this fiscal year</source>
        <translation>利益の %@ · 今期はまだ利益がありません</translation>
    </message>
    <message>
        <source>%@ of profit · paid in %@: %@</source>
        <translation>利益の %1$@ · %2$@ の支払額：%3$@</translation>
    </message>
    <message>
        <source>%@ of profit, minus %@ paid</source>
        <translation>利益の %1$@ から支払済みの %2$@ を差し引いた額</translation>
    </message>
    <message>
        <source>%@ shows %@: %@ was posted without a tax code</source>
        <translation>%1$@ の残高は %2$@ です：%3$@ が税コードなしで記帳されています</translation>
    </message>
    <message>
        <source>%@ so far</source>
        <translation>これまでに %@</translation>
    </message>
    <message>
        <source>%@ · %@ had nothing to pay.</source>
        <translation>%1$@ · %2$@ は支払額がありませんでした。</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: %@ · %@.</source>
        <translation>%1$@ · %2$@ · %3$@（%4$@）は申告なしで %5$@ に入ったため、その勘定で最も古い未決の申告に充てられました：%6$@ · %7$@。</translation>
    </message>
    <message numerus="yes">
        <source>%ld codes</source>
        <translation>
            <numerusform>%ld 件のコード</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before it was due</source>
        <translation>
            <numerusform>期限の %ld 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld periods had nothing to pay.</source>
        <translation>
            <numerusform>%ld 期間は支払額がありませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld returns · </source>
        <translation>
            <numerusform>%ld 件の申告 · </numerusform>
        </translation>
    </message>
    <message>
        <source>A period with nothing charged or reclaimed shows here once it ends.</source>
        <translation>課税も還付もない期間は、終了するとここに表示されます。</translation>
    </message>
    <message>
        <source>Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines with them on invoices, bills and transactions.</source>
        <translation>売上税・VAT・GST、仕入税、源泉徴収を追加し、請求書・支払請求書・取引の行に付けてください。</translation>
    </message>
    <message>
        <source>Add the sales tax, VAT or withholding you charge. Returns appear here as you record.</source>
        <translation>請求する売上税・VAT・源泉徴収を追加してください。記録するにつれて申告がここに表示されます。</translation>
    </message>
    <message>
        <source>Adds the tax to the card’s balance</source>
        <translation>税額をカードの残高に加えます</translation>
    </message>
    <message>
        <source>All of it</source>
        <translation>全額</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>すべての年</translation>
    </message>
    <message>
        <source>Amount (%@)</source>
        <translation>金額（%@）</translation>
    </message>
    <message>
        <source>An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal year begins.</source>
        <translation>資金計画のための見積もりで、税務上の助言ではありません。次の会計年度が始まると「%1$@ の支払額」は %2$@ からやり直しになります。</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>現金および預金</translation>
    </message>
    <message>
        <source>Booked as money the owner put in · %@</source>
        <translation>オーナーの出資として記帳 · %@</translation>
    </message>
    <message>
        <source>Change match…</source>
        <translation>照合先を変更…</translation>
    </message>
    <message>
        <source>Changed since filing</source>
        <translation>申告後に変更あり</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>集計中</translation>
    </message>
    <message>
        <source>Collecting · the period ends %@</source>
        <translation>集計中 · 期間は %@ に終わります</translation>
    </message>
    <message>
        <source>Couldn’t change the match</source>
        <translation>照合先を変更できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t mark the return filed</source>
        <translation>申告済みにできませんでした</translation>
    </message>
    <message>
        <source>Couldn’t undo the filing</source>
        <translation>申告済みを取り消せませんでした</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>充当済み</translation>
    </message>
    <message>
        <source>Covered · %@ paid is more than the %@ estimate</source>
        <translation>充当済み · 支払額 %1$@ は見積もり %2$@ を上回っています</translation>
    </message>
    <message numerus="yes">
        <source>Due in %ld days</source>
        <translation>
            <numerusform>期限まであと %ld 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Due in 1 day</source>
        <translation>期限まであと 1 日</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>見積もり</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>非課税売上</translation>
    </message>
    <message>
        <source>Export for accountant</source>
        <translation>会計士向けに書き出す</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>申告済み</translation>
    </message>
    <message>
        <source>Filed %@</source>
        <translation>%@ 申告</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong here, file a correction and record the refund when it comes.</source>
        <translation>%1$@ に支払額なしで申告しました。その後に追加された仕訳により、税務署から %2$@ が還付されることになります。ここに属するものなら、修正申告をして、還付を受けたら記録してください。</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a correction with your tax office and pay it.</source>
        <translation>%1$@ に支払額なしで申告しました。その後に追加された仕訳により、この期間に %2$@ が加わりました。ここに属するものなら、税務署に修正申告をして納付してください。</translation>
    </message>
    <message>
        <source>Filed %@ · not paid</source>
        <translation>%@ 申告 · 未納付</translation>
    </message>
    <message>
        <source>Filed %@ · nothing to pay</source>
        <translation>%@ 申告 · 支払額なし</translation>
    </message>
    <message>
        <source>Filed is for returns sent with nothing paid yet, or nothing to pay.</source>
        <translation>「申告済み」は、まだ納付していない申告や支払額のない申告に使います。</translation>
    </message>
    <message>
        <source>Filed on</source>
        <translation>申告日</translation>
    </message>
    <message>
        <source>Filed on %@</source>
        <translation>%@ に申告</translation>
    </message>
    <message>
        <source>Filed · to pay</source>
        <translation>申告済み · 未納付</translation>
    </message>
    <message>
        <source>From lines tagged %@ and everything posted to %@.</source>
        <translation>%1$@ が付いた行と、%2$@ に記帳されたすべてから算出。</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message>
        <source>How it’s calculated</source>
        <translation>計算方法</translation>
    </message>
    <message>
        <source>How was it paid?</source>
        <translation>どのように支払いましたか？</translation>
    </message>
    <message>
        <source>Income tax isn’t a code: its rate lives on the Income tax reserve in Summary.</source>
        <translation>所得税はコードではありません。税率は概要の「所得税の積立」で設定します。</translation>
    </message>
    <message>
        <source>Income tax reserve</source>
        <translation>所得税の積立</translation>
    </message>
    <message>
        <source>Income tax · estimate</source>
        <translation>所得税 · 見積もり</translation>
    </message>
    <message>
        <source>It’s in History, paid.</source>
        <translation>支払済みとして履歴にあります。</translation>
    </message>
    <message>
        <source>It’s part paid now.</source>
        <translation>一部支払済みになりました。</translation>
    </message>
    <message>
        <source>Kelvo works out tax from what you record. It isn’t tax advice: check returns with your accountant or tax office before you file.</source>
        <translation>Kelvo は記録した内容から税額を計算します。税務上の助言ではありません。申告前に会計士や税務署に確認してください。</translation>
    </message>
    <message>
        <source>Mark as filed…</source>
        <translation>申告済みにする…</translation>
    </message>
    <message>
        <source>Mark correction filed</source>
        <translation>修正申告済みにする</translation>
    </message>
    <message>
        <source>Mark correction filed…</source>
        <translation>修正申告済みにする…</translation>
    </message>
    <message>
        <source>Mark it filed in History</source>
        <translation>履歴で申告済みにする</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>照合済み</translation>
    </message>
    <message>
        <source>Matched automatically</source>
        <translation>自動で照合済み</translation>
    </message>
    <message>
        <source>Matches %@: %@ in the account.</source>
        <translation>%1$@ と一致：勘定に %2$@。</translation>
    </message>
    <message>
        <source>Net owed</source>
        <translation>差引納付額</translation>
    </message>
    <message>
        <source>Net owed now</source>
        <translation>現在の差引納付額</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>次の期限</translation>
    </message>
    <message>
        <source>Next [due date]</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>No bank entry is made. The tax account is cleared against the account you choose.</source>
        <translation>銀行の仕訳は作成されません。税勘定は選んだ勘定と相殺されます。</translation>
    </message>
    <message>
        <source>No paid returns here</source>
        <translation>支払済みの申告はありません</translation>
    </message>
    <message>
        <source>No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.</source>
        <translation>%2$@ 以降、%1$@ への支払はありません。「支払を記録」で記録するか、「この帳簿の外で支払済み」を選んでください。</translation>
    </message>
    <message>
        <source>No periods without tax here</source>
        <translation>税額のない期間はありません</translation>
    </message>
    <message>
        <source>No returns are marked filed</source>
        <translation>申告済みの申告はありません</translation>
    </message>
    <message>
        <source>No returns in this year</source>
        <translation>この年の申告はありません</translation>
    </message>
    <message>
        <source>No returns yet</source>
        <translation>まだ申告はありません</translation>
    </message>
    <message>
        <source>No tax codes yet</source>
        <translation>まだ税コードはありません</translation>
    </message>
    <message>
        <source>No taxes set up yet</source>
        <translation>まだ税金が設定されていません</translation>
    </message>
    <message>
        <source>Not paid yet</source>
        <translation>未納付</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>まだ何もありません</translation>
    </message>
    <message>
        <source>Nothing to export yet: returns appear once a tax code is used.</source>
        <translation>書き出すものはまだありません。税コードを使うと申告が表示されます。</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>支払額なし</translation>
    </message>
    <message>
        <source>Nothing to pay · not marked filed</source>
        <translation>支払額なし · 申告済み未設定</translation>
    </message>
    <message>
        <source>Nothing to set aside</source>
        <translation>積み立てる額はありません</translation>
    </message>
    <message>
        <source>Nothing to set aside · %@ shows a loss of %@ so far</source>
        <translation>積み立てる額はありません · %1$@ はこれまで %2$@ の損失です</translation>
    </message>
    <message>
        <source>Nothing to set aside · no profit yet this fiscal year</source>
        <translation>積み立てる額はありません · 今期はまだ利益がありません</translation>
    </message>
    <message>
        <source>Nothing was charged or reclaimed in this period, so it is filed as a nil return. Nothing is posted.</source>
        <translation>この期間は課税も還付もないため、ゼロ申告として申告済みにします。仕訳は作成されません。</translation>
    </message>
    <message>
        <source>Open entry</source>
        <translation>仕訳を開く</translation>
    </message>
    <message>
        <source>Open payment entry</source>
        <translation>支払の仕訳を開く</translation>
    </message>
    <message>
        <source>Open the reserve</source>
        <translation>積立を開く</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>納付額</translation>
    </message>
    <message>
        <source>Owed back now</source>
        <translation>現在の還付額</translation>
    </message>
    <message>
        <source>Owed back to you</source>
        <translation>還付額</translation>
    </message>
    <message>
        <source>Owed now</source>
        <translation>現在の納付額</translation>
    </message>
    <message>
        <source>Paid %@.</source>
        <translation>%@ に支払済み。</translation>
    </message>
    <message>
        <source>Paid (matched automatically)</source>
        <translation>支払済み（自動で照合）</translation>
    </message>
    <message>
        <source>Paid and filed returns move to History. Last paid: %@ · %@ on %@.</source>
        <translation>支払済み・申告済みの申告は履歴に移ります。最後の支払：%1$@ · %2$@（%3$@）。</translation>
    </message>
    <message>
        <source>Paid in %@</source>
        <translation>%@ の支払額</translation>
    </message>
    <message>
        <source>Paid in %@ (%@)</source>
        <translation>%1$@ の支払額（%2$@）</translation>
    </message>
    <message>
        <source>Paid outside these books</source>
        <translation>この帳簿の外で支払済み</translation>
    </message>
    <message>
        <source>Paid personally by an owner</source>
        <translation>オーナーが個人で支払った</translation>
    </message>
    <message>
        <source>Payments withheld on</source>
        <translation>源泉徴収の対象となった支払</translation>
    </message>
    <message>
        <source>Period ended</source>
        <translation>期間終了</translation>
    </message>
    <message>
        <source>Period ends</source>
        <translation>期間の終わり</translation>
    </message>
    <message>
        <source>Pick another year, or show all years.</source>
        <translation>別の年を選ぶか、すべての年を表示してください。</translation>
    </message>
    <message>
        <source>Pick the entry that paid it.</source>
        <translation>支払った仕訳を選んでください。</translation>
    </message>
    <message>
        <source>Posts nowhere</source>
        <translation>どこにも記帳しない</translation>
    </message>
    <message>
        <source>Posts to %@</source>
        <translation>%@ に記帳</translation>
    </message>
    <message>
        <source>Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.</source>
        <translation>%@ に帳簿から作成。行ごとの明細は同じ名前の CSV ファイルにあります。</translation>
    </message>
    <message>
        <source>Profit this fiscal year</source>
        <translation>今期の利益</translation>
    </message>
    <message>
        <source>Q%ld %@</source>
        <translation>%2$@ 第%1$ld四半期</translation>
    </message>
    <message>
        <source>Rates are what you set in Tax codes.</source>
        <translation>税率は「税コード」で設定したものです。</translation>
    </message>
    <message>
        <source>Ready to pay</source>
        <translation>納付可能</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>受取済み</translation>
    </message>
    <message>
        <source>Received %@</source>
        <translation>%@ 受取</translation>
    </message>
    <message>
        <source>Received so far</source>
        <translation>これまでの受取額</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>還付済み</translation>
    </message>
    <message>
        <source>Returns move here once they are paid in full.</source>
        <translation>全額支払うと申告はここに移ります。</translation>
    </message>
    <message>
        <source>Returns you pay or mark as filed move here, with periods that had nothing to pay.</source>
        <translation>支払った申告や申告済みにした申告は、支払額のなかった期間とともにここに移ります。</translation>
    </message>
    <message>
        <source>Same amount</source>
        <translation>同額</translation>
    </message>
    <message>
        <source>See them in History</source>
        <translation>履歴で見る</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>積立額</translation>
    </message>
    <message>
        <source>Someone else paid</source>
        <translation>他の人が支払った</translation>
    </message>
    <message>
        <source>Stays in To pay until you record the payment.</source>
        <translation>支払を記録するまで「支払予定」に残ります。</translation>
    </message>
    <message>
        <source>Still owed back</source>
        <translation>未受取の還付額</translation>
    </message>
    <message>
        <source>Still owed back after this</source>
        <translation>この後の未受取の還付額</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>残りの納付額</translation>
    </message>
    <message>
        <source>Still to set aside</source>
        <translation>残りの積立額</translation>
    </message>
    <message>
        <source>Tax account: %@. Codes: %@.</source>
        <translation>税勘定：%1$@。コード：%2$@。</translation>
    </message>
    <message>
        <source>Tax codes</source>
        <translation>税コード</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>預かった税</translation>
    </message>
    <message>
        <source>Tax on a loss</source>
        <translation>損失に対する税</translation>
    </message>
    <message>
        <source>Tax paid on purchases</source>
        <translation>仕入で支払った税</translation>
    </message>
    <message>
        <source>Taxable purchases</source>
        <translation>課税仕入</translation>
    </message>
    <message>
        <source>Taxable sales</source>
        <translation>課税売上</translation>
    </message>
    <message>
        <source>That’s more than the tax office owes you on this return.</source>
        <translation>この申告で税務署から還付される額を超えています。</translation>
    </message>
    <message>
        <source>That’s more than this return owes. The rest stays as a credit on %@.</source>
        <translation>この申告の納付額を超えています。残りは %@ に貸方として残ります。</translation>
    </message>
    <message>
        <source>The income tax settings changed meanwhile</source>
        <translation>その間に所得税の設定が変更されました</translation>
    </message>
    <message>
        <source>The payment is already in my books</source>
        <translation>支払はすでに帳簿にあります</translation>
    </message>
    <message>
        <source>The payment reminder for %@ is on your Calendar.</source>
        <translation>%@ の支払リマインダーはカレンダーにあります。</translation>
    </message>
    <message>
        <source>The rate or the amount paid was changed elsewhere after this panel opened. Save yours over it?</source>
        <translation>このパネルを開いた後に、税率または支払額が別の場所で変更されました。あなたの値で上書き保存しますか？</translation>
    </message>
    <message>
        <source>This payment reached %@ without a return, so Kelvo applied it to the oldest open return on that account.</source>
        <translation>この支払は申告なしで %@ に入ったため、Kelvo はその勘定で最も古い未決の申告に充てました。</translation>
    </message>
    <message>
        <source>Undo filing</source>
        <translation>申告済みを取り消す</translation>
    </message>
    <message>
        <source>Your rate (%)</source>
        <translation>税率（%）</translation>
    </message>
    <message>
        <source>all back</source>
        <translation>全額還付</translation>
    </message>
    <message>
        <source>due [date]</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>見積もり</translation>
    </message>
    <message>
        <source>filed %@ with %@</source>
        <translation>%1$@ に %2$@ で申告</translation>
    </message>
    <message>
        <source>filed [date]</source>
        <translation>申告</translation>
    </message>
    <message>
        <source>in part</source>
        <translation>一部</translation>
    </message>
    <message>
        <source>late</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>left of %@</source>
        <translation>%@ のうち残り</translation>
    </message>
    <message>
        <source>met</source>
        <translation>期限内</translation>
    </message>
    <message>
        <source>no deadline tracked</source>
        <translation>期限の管理なし</translation>
    </message>
    <message>
        <source>no return</source>
        <translation>申告なし</translation>
    </message>
    <message>
        <source>not marked filed</source>
        <translation>申告済み未設定</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>まだ</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>期限なし</translation>
    </message>
    <message>
        <source>nothing else due yet</source>
        <translation>ほかに期限はまだありません</translation>
    </message>
    <message>
        <source>on the day it was due</source>
        <translation>期限当日</translation>
    </message>
    <message>
        <source>paid [date]</source>
        <translation>支払</translation>
    </message>
    <message>
        <source>paid before these books</source>
        <translation>この帳簿より前に支払済み</translation>
    </message>
    <message>
        <source>received</source>
        <translation>受取済み</translation>
    </message>
    <message>
        <source>return monthly, due the %@ after the month</source>
        <translation>毎月申告、翌月 %@ が期限</translation>
    </message>
    <message>
        <source>return quarterly, due the %@ after the quarter</source>
        <translation>四半期ごとに申告、四半期の翌月 %@ が期限</translation>
    </message>
    <message>
        <source>return yearly, due %@</source>
        <translation>毎年申告、%@ が期限</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>これまで</translation>
    </message>
    <message>
        <source>was due</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>was due %@</source>
        <translation>期限は %@ でした</translation>
    </message>
    <message>
        <source>your rate · %@</source>
        <translation>税率 · %@</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.</source>
        <translation>%@ は締め済みの期間内です（%@ まで締め済み）。それより後の日付を指定するか、設定で期間を再開してください。</translation>
    </message>
    <message>
        <source>%@ is off for %@ in Settings → AI agents, in every chat mode.</source>
        <translation>%@ は 設定 → AI エージェント で %@ に対してオフです（どのチャットモードでも）。</translation>
    </message>
    <message>
        <source>%@ may handle bookkeeping differently from larger models. Check what it changes; everything can be undone in Activity.</source>
        <translation>%@ は大きなモデルとは帳簿の扱い方が異なる場合があります。変更内容を確認してください。すべてアクティビティで取り消せます。</translation>
    </message>
    <message>
        <source>%@: read only</source>
        <translation>%@：読み取りのみ</translation>
    </message>
    <message>
        <source>%@’s monthly limit reached</source>
        <translation>%@ の月間上限に達しました</translation>
    </message>
    <message numerus="yes">
        <source>%ld d late</source>
        <translation>
            <numerusform>%ld 日遅れ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld failed</source>
        <translation>
            <numerusform>%ld 件失敗</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more entries posted in this reply</source>
        <translation>
            <numerusform>この返信でさらに %ld 件の仕訳を転記しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown · oldest first</source>
        <translation>%ld / %ld 件を表示 · 古い順</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more lines</source>
        <translation>
            <numerusform>+%ld 行</numerusform>
        </translation>
    </message>
    <message>
        <source>Acts within Settings → AI agents · undo in Activity</source>
        <translation>設定 → AI エージェント の範囲で実行 · アクティビティで取り消し</translation>
    </message>
    <message>
        <source>Acts within what Settings → AI agents allows. Every change can be undone in Activity.</source>
        <translation>設定 → AI エージェント で許可された範囲で実行します。すべての変更はアクティビティで取り消せます。</translation>
    </message>
    <message>
        <source>Add or manage models…</source>
        <translation>モデルを追加・管理…</translation>
    </message>
    <message>
        <source>App and model</source>
        <translation>アプリとモデル</translation>
    </message>
    <message>
        <source>Applies to this chat. Other AI apps connected to these books follow Settings only.</source>
        <translation>このチャットに適用されます。この帳簿に接続された他の AI アプリは設定のみに従います。</translation>
    </message>
    <message>
        <source>Approved by you at %@</source>
        <translation>%@ に承認済み</translation>
    </message>
    <message>
        <source>Approved · %@</source>
        <translation>承認済み · %@</translation>
    </message>
    <message>
        <source>Approved · bill entered</source>
        <translation>承認済み · 支払請求書を登録</translation>
    </message>
    <message>
        <source>Approved · entry posted</source>
        <translation>承認済み · 仕訳を転記</translation>
    </message>
    <message>
        <source>Approved · invoice issued</source>
        <translation>承認済み · 請求書を発行</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>続けて質問…</translation>
    </message>
    <message>
        <source>Ask about your books… type @ to mention an account or contact</source>
        <translation>帳簿について質問… @ で勘定科目や取引先を指定</translation>
    </message>
    <message>
        <source>Ask anything about %@</source>
        <translation>%@ について何でも質問</translation>
    </message>
    <message>
        <source>Ask only</source>
        <translation>質問のみ</translation>
    </message>
    <message>
        <source>Asks first, in every mode: %@</source>
        <translation>どのモードでも先に確認：%@</translation>
    </message>
    <message>
        <source>Attach a file: a receipt, an invoice PDF or a bank statement</source>
        <translation>ファイルを添付：領収書、請求書 PDF、銀行明細</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>ファイルを添付</translation>
    </message>
    <message>
        <source>Attached a file</source>
        <translation>ファイルを添付しました</translation>
    </message>
    <message>
        <source>Attaching a file</source>
        <translation>ファイルを添付中</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Bill entered</source>
        <translation>支払請求書を登録</translation>
    </message>
    <message>
        <source>Can’t undo: %@</source>
        <translation>取り消せません：%@</translation>
    </message>
    <message>
        <source>Changes it made before you stopped stay.</source>
        <translation>停止する前に行われた変更は残ります。</translation>
    </message>
    <message>
        <source>Chat mode</source>
        <translation>チャットモード</translation>
    </message>
    <message>
        <source>Chats you have here are kept for these books.</source>
        <translation>ここでのチャットはこの帳簿用に保存されます。</translation>
    </message>
    <message>
        <source>Checked goals and budgets</source>
        <translation>目標と予算を確認しました</translation>
    </message>
    <message>
        <source>Checked recent changes</source>
        <translation>最近の変更を確認しました</translation>
    </message>
    <message>
        <source>Checked tax</source>
        <translation>税金を確認しました</translation>
    </message>
    <message>
        <source>Checked what’s coming up</source>
        <translation>今後の予定を確認しました</translation>
    </message>
    <message>
        <source>Checking goals and budgets</source>
        <translation>目標と予算を確認中</translation>
    </message>
    <message>
        <source>Checking recent changes</source>
        <translation>最近の変更を確認中</translation>
    </message>
    <message>
        <source>Checking tax</source>
        <translation>税金を確認中</translation>
    </message>
    <message>
        <source>Checking what’s coming up</source>
        <translation>今後の予定を確認中</translation>
    </message>
    <message>
        <source>Choose a model below, or add one in Settings → AI agents.</source>
        <translation>下からモデルを選ぶか、設定 → AI エージェント で追加してください。</translation>
    </message>
    <message>
        <source>Close (Ctrl+J)</source>
        <translation>閉じる（Ctrl+J）</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>CSV としてコピー</translation>
    </message>
    <message>
        <source>Couldn’t approve · nothing changed</source>
        <translation>承認できませんでした · 変更なし</translation>
    </message>
    <message>
        <source>Couldn’t finish: %@</source>
        <translation>完了できませんでした：%@</translation>
    </message>
    <message>
        <source>Couldn’t make the change · nothing changed</source>
        <translation>変更できませんでした · 変更なし</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice · nothing changed</source>
        <translation>請求書を作成できませんでした · 変更なし</translation>
    </message>
    <message>
        <source>Couldn’t post · nothing changed</source>
        <translation>転記できませんでした · 変更なし</translation>
    </message>
    <message>
        <source>Couldn’t record the trade</source>
        <translation>売買を記録できませんでした</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the AI is told</source>
        <translation>%@ に却下 · AI に通知済み</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the draft was deleted</source>
        <translation>%@ に却下 · 下書きを削除しました</translation>
    </message>
    <message>
        <source>Declined · nothing changed</source>
        <translation>却下 · 変更なし</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>チャットを削除</translation>
    </message>
    <message>
        <source>Draft %@</source>
        <translation>下書き %@</translation>
    </message>
    <message>
        <source>Draft bill</source>
        <translation>支払請求書の下書き</translation>
    </message>
    <message>
        <source>Draft entry</source>
        <translation>仕訳の下書き</translation>
    </message>
    <message>
        <source>Draft invoice</source>
        <translation>請求書の下書き</translation>
    </message>
    <message>
        <source>Draft reminders</source>
        <translation>督促状を下書き</translation>
    </message>
    <message>
        <source>Draft short payment reminders for the overdue invoices, oldest first.</source>
        <translation>期限超過の請求書について、古い順に短い支払督促を下書きしてください。</translation>
    </message>
    <message>
        <source>Drafted an entry</source>
        <translation>仕訳を下書きしました</translation>
    </message>
    <message>
        <source>Drafted an invoice or bill</source>
        <translation>請求書または支払請求書を下書きしました</translation>
    </message>
    <message>
        <source>Drafting an entry</source>
        <translation>仕訳を下書き中</translation>
    </message>
    <message>
        <source>Drafting an invoice or bill</source>
        <translation>請求書または支払請求書を下書き中</translation>
    </message>
    <message>
        <source>Due %@</source>
        <translation>期日 %@</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>それ以前</translation>
    </message>
    <message>
        <source>Earlier chats</source>
        <translation>以前のチャット</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>推論量</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>仕訳を転記</translation>
    </message>
    <message>
        <source>Esc stops · the reply so far is kept</source>
        <translation>Esc で停止 · ここまでの返信は残ります</translation>
    </message>
    <message>
        <source>Every change waits for your Approve</source>
        <translation>すべての変更はあなたの承認を待ちます</translation>
    </message>
    <message>
        <source>Every change waits in the chat for Approve or Decline.</source>
        <translation>すべての変更はチャットで承認か却下を待ちます。</translation>
    </message>
    <message>
        <source>Export the profit and loss from %@ to %@ as a PDF.</source>
        <translation>%@ から %@ までの損益計算書を PDF で書き出してください。</translation>
    </message>
    <message>
        <source>For %@</source>
        <translation>%@ 向け</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Higher effort thinks longer and uses more of your limit.</source>
        <translation>推論量を上げると長く考え、上限を多く使います。</translation>
    </message>
    <message>
        <source>Imported a statement</source>
        <translation>明細を取り込みました</translation>
    </message>
    <message>
        <source>Importing a statement</source>
        <translation>明細を取り込み中</translation>
    </message>
    <message>
        <source>Invoice issued</source>
        <translation>請求書を発行</translation>
    </message>
    <message>
        <source>Issued %@</source>
        <translation>発行 %@</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>最新へ移動</translation>
    </message>
    <message>
        <source>Jump to latest · writing</source>
        <translation>最新へ移動 · 書き込み中</translation>
    </message>
    <message numerus="yes">
        <source>Kept %ld days on this computer · change in Settings</source>
        <translation>
            <numerusform>このコンピュータに %ld 日間保存 · 設定で変更</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer until you clear them</source>
        <translation>消去するまでこのコンピュータに保存</translation>
    </message>
    <message>
        <source>Look at the attached files.</source>
        <translation>添付ファイルを見てください。</translation>
    </message>
    <message>
        <source>Looked at accounts</source>
        <translation>勘定科目を確認しました</translation>
    </message>
    <message>
        <source>Looked at contacts</source>
        <translation>取引先を確認しました</translation>
    </message>
    <message>
        <source>Looked at invoices and bills</source>
        <translation>請求書と支払請求書を確認しました</translation>
    </message>
    <message>
        <source>Looking at accounts</source>
        <translation>勘定科目を確認中</translation>
    </message>
    <message>
        <source>Looking at contacts</source>
        <translation>取引先を確認中</translation>
    </message>
    <message>
        <source>Looking at invoices and bills</source>
        <translation>請求書と支払請求書を確認中</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Made a PDF</source>
        <translation>PDF を作成しました</translation>
    </message>
    <message>
        <source>Made an invoice for the sale</source>
        <translation>売上の請求書を作成しました</translation>
    </message>
    <message>
        <source>Make an invoice</source>
        <translation>請求書を作成</translation>
    </message>
    <message>
        <source>Make an invoice for the sale %@ that replaces it, so the income counts once.</source>
        <translation>売上 %@ を置き換える請求書を作成し、収益が一度だけ計上されるようにしてください。</translation>
    </message>
    <message>
        <source>Making a PDF</source>
        <translation>PDF を作成中</translation>
    </message>
    <message>
        <source>Making an invoice for the sale</source>
        <translation>売上の請求書を作成中</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Mention an account or contact</source>
        <translation>勘定科目や取引先を指定</translation>
    </message>
    <message>
        <source>Model name, e.g. gpt-5-codex</source>
        <translation>モデル名（例：gpt-5-codex）</translation>
    </message>
    <message>
        <source>Needs permission</source>
        <translation>許可が必要</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>新しいチャット</translation>
    </message>
    <message>
        <source>No bill is overdue now.</source>
        <translation>現在、期限超過の支払請求書はありません。</translation>
    </message>
    <message>
        <source>No chat matches.</source>
        <translation>一致するチャットはありません。</translation>
    </message>
    <message>
        <source>No longer available</source>
        <translation>利用できなくなりました</translation>
    </message>
    <message>
        <source>No longer waiting</source>
        <translation>承認待ちではなくなりました</translation>
    </message>
    <message>
        <source>No matching account or contact</source>
        <translation>一致する勘定科目や取引先はありません</translation>
    </message>
    <message>
        <source>Not available for the same reason.</source>
        <translation>同じ理由で利用できません。</translation>
    </message>
    <message>
        <source>Not available: Settings → AI agents lets %@ read only.</source>
        <translation>利用できません：設定 → AI エージェント で %@ は読み取りのみです。</translation>
    </message>
    <message>
        <source>Nothing is overdue now.</source>
        <translation>現在、期限超過のものはありません。</translation>
    </message>
    <message>
        <source>Nothing was sent, and nothing in your books changed.</source>
        <translation>何も送信されず、帳簿も変更されていません。</translation>
    </message>
    <message>
        <source>Off, in every mode: %@</source>
        <translation>どのモードでもオフ：%@</translation>
    </message>
    <message>
        <source>Off: none</source>
        <translation>オフ：なし</translation>
    </message>
    <message>
        <source>Open AI agents settings</source>
        <translation>AI エージェント設定を開く</translation>
    </message>
    <message>
        <source>Open AI agents settings…</source>
        <translation>AI エージェント設定を開く…</translation>
    </message>
    <message>
        <source>Open in Bills</source>
        <translation>支払請求書で開く</translation>
    </message>
    <message>
        <source>Open in Invoices</source>
        <translation>請求書で開く</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>レポートを開く</translation>
    </message>
    <message>
        <source>Overdue bills</source>
        <translation>期限超過の支払請求書</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>期限超過の請求書</translation>
    </message>
    <message>
        <source>Raise the limit</source>
        <translation>上限を上げる</translation>
    </message>
    <message>
        <source>Ran a report</source>
        <translation>レポートを実行しました</translation>
    </message>
    <message>
        <source>Read a ledger</source>
        <translation>元帳を読みました</translation>
    </message>
    <message>
        <source>Read key figures</source>
        <translation>主要指標を読みました</translation>
    </message>
    <message>
        <source>Read profit and loss</source>
        <translation>損益計算書を読みました</translation>
    </message>
    <message>
        <source>Read the balance sheet</source>
        <translation>貸借対照表を読みました</translation>
    </message>
    <message>
        <source>Read the forecast</source>
        <translation>予測を読みました</translation>
    </message>
    <message>
        <source>Read the guide</source>
        <translation>ガイドを読みました</translation>
    </message>
    <message>
        <source>Read the overview</source>
        <translation>概要を読みました</translation>
    </message>
    <message>
        <source>Reading a ledger</source>
        <translation>元帳を読み込み中</translation>
    </message>
    <message>
        <source>Reading key figures</source>
        <translation>主要指標を読み込み中</translation>
    </message>
    <message>
        <source>Reading profit and loss</source>
        <translation>損益計算書を読み込み中</translation>
    </message>
    <message>
        <source>Reading the balance sheet</source>
        <translation>貸借対照表を読み込み中</translation>
    </message>
    <message>
        <source>Reading the forecast</source>
        <translation>予測を読み込み中</translation>
    </message>
    <message>
        <source>Reading the guide</source>
        <translation>ガイドを読み込み中</translation>
    </message>
    <message>
        <source>Reading the overview</source>
        <translation>概要を読み込み中</translation>
    </message>
    <message>
        <source>Reads and answers. Nothing in the books can change.</source>
        <translation>読んで答えるだけです。帳簿は何も変更されません。</translation>
    </message>
    <message>
        <source>Reads only · nothing in the books can change</source>
        <translation>読み取りのみ · 帳簿は変更されません</translation>
    </message>
    <message>
        <source>Recorded a payment</source>
        <translation>入出金を記録しました</translation>
    </message>
    <message>
        <source>Recorded a trade</source>
        <translation>売買を記録しました</translation>
    </message>
    <message>
        <source>Recorded transactions</source>
        <translation>取引を記録しました</translation>
    </message>
    <message>
        <source>Recording a payment</source>
        <translation>入出金を記録中</translation>
    </message>
    <message>
        <source>Recording a trade</source>
        <translation>売買を記録中</translation>
    </message>
    <message>
        <source>Recording transactions</source>
        <translation>取引を記録中</translation>
    </message>
    <message>
        <source>Remove what changed first, or decline.</source>
        <translation>先に変わった部分を取り除くか、却下してください。</translation>
    </message>
    <message>
        <source>Replaced by invoice %@, so the income counts once</source>
        <translation>請求書 %@ に置き換え済み（収益は一度だけ計上）</translation>
    </message>
    <message>
        <source>Replaces %@, now voided, so the income counts once</source>
        <translation>%@ を置き換え（現在は無効）、収益は一度だけ計上</translation>
    </message>
    <message>
        <source>Resets %@</source>
        <translation>%@ にリセット</translation>
    </message>
    <message>
        <source>Results vary by model: larger ones are more careful with your books.</source>
        <translation>結果はモデルによって異なります。大きなモデルほど帳簿を慎重に扱います。</translation>
    </message>
    <message>
        <source>Running a report</source>
        <translation>レポートを実行中</translation>
    </message>
    <message>
        <source>Runs %@ on this computer with your own sign-in, connected to these books over MCP.</source>
        <translation>%@ をあなた自身のサインインでこのコンピュータ上で実行し、MCP でこの帳簿に接続します。</translation>
    </message>
    <message>
        <source>Runs %@ on this computer. Nothing leaves it.</source>
        <translation>%@ をこのコンピュータ上で実行します。外部には何も送られません。</translation>
    </message>
    <message>
        <source>Sale recorded</source>
        <translation>売上を記録</translation>
    </message>
    <message>
        <source>Saved a contact</source>
        <translation>取引先を保存しました</translation>
    </message>
    <message>
        <source>Saving a contact</source>
        <translation>取引先を保存中</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>チャットを検索</translation>
    </message>
    <message>
        <source>Searched entries</source>
        <translation>仕訳を検索しました</translation>
    </message>
    <message>
        <source>Searching entries</source>
        <translation>仕訳を検索中</translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>アクティビティを表示</translation>
    </message>
    <message>
        <source>Sees: %@ · %@</source>
        <translation>表示中：%@ · %@</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Set by Settings → AI agents · read only</source>
        <translation>設定 → AI エージェント で指定 · 読み取りのみ</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>停止（Esc）</translation>
    </message>
    <message>
        <source>Stopped by you.</source>
        <translation>あなたが停止しました。</translation>
    </message>
    <message>
        <source>The books moved on: %@ has a payment now.</source>
        <translation>帳簿が変わりました：%@ に支払があります。</translation>
    </message>
    <message>
        <source>The only mode Settings allows now.</source>
        <translation>現在、設定で許可されている唯一のモードです。</translation>
    </message>
    <message>
        <source>The reply stopped before its next step.</source>
        <translation>返信は次のステップの前に止まりました。</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>思考</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>考え中…</translation>
    </message>
    <message>
        <source>This chat · %@</source>
        <translation>このチャット · %@</translation>
    </message>
    <message>
        <source>This key has used %@ of its %@ limit this month.</source>
        <translation>このキーは今月 %@ を使用しました（上限 %@）。</translation>
    </message>
    <message>
        <source>Thought it through</source>
        <translation>じっくり考えました</translation>
    </message>
    <message>
        <source>Undone by you at %@ · still in Activity</source>
        <translation>%@ に取り消し · アクティビティに残っています</translation>
    </message>
    <message>
        <source>Undone since · still in Activity</source>
        <translation>その後取り消し済み · アクティビティに残っています</translation>
    </message>
    <message>
        <source>Undone · removed from the books</source>
        <translation>取り消し済み · 帳簿から削除</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message numerus="yes">
        <source>Used %ld tools</source>
        <translation>
            <numerusform>%ld 個のツールを使用</numerusform>
        </translation>
    </message>
    <message>
        <source>Used 1 tool</source>
        <translation>1 個のツールを使用</translation>
    </message>
    <message>
        <source>Uses %@ with your %@ key. What it reads from these books is sent to %@.</source>
        <translation>%@ をあなたの %@ キーで使います。この帳簿から読み取った内容は %@ に送信されます。</translation>
    </message>
    <message>
        <source>Voided an entry</source>
        <translation>仕訳を無効にしました</translation>
    </message>
    <message>
        <source>Voided an invoice or bill</source>
        <translation>請求書または支払請求書を無効にしました</translation>
    </message>
    <message>
        <source>Voiding an entry</source>
        <translation>仕訳を無効化中</translation>
    </message>
    <message>
        <source>Voiding an invoice or bill</source>
        <translation>請求書または支払請求書を無効化中</translation>
    </message>
    <message>
        <source>Waiting for you · %@</source>
        <translation>あなたの承認待ち · %@</translation>
    </message>
    <message>
        <source>Waiting for you · enter bill</source>
        <translation>あなたの承認待ち · 支払請求書を登録</translation>
    </message>
    <message>
        <source>Waiting for you · issue invoice</source>
        <translation>あなたの承認待ち · 請求書を発行</translation>
    </message>
    <message>
        <source>Waiting for you · post entry</source>
        <translation>あなたの承認待ち · 仕訳を転記</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, even in Auto.</source>
        <translation>設定 → AI エージェント で %@ は自動モードでも先に確認するため、承認待ちです。</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, in every chat mode.</source>
        <translation>設定 → AI エージェント で %@ はどのチャットモードでも先に確認するため、承認待ちです。</translation>
    </message>
    <message>
        <source>Waits because this chat is set to Needs permission.</source>
        <translation>このチャットが「許可が必要」に設定されているため、承認待ちです。</translation>
    </message>
    <message>
        <source>Write a short payment request for %@ that I can send to %@.</source>
        <translation>%@ について、%@ に送れる短い支払依頼を書いてください。</translation>
    </message>
    <message>
        <source>Write the request</source>
        <translation>依頼を書く</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>You can also export this profit and loss.</source>
        <translation>この損益計算書は書き出すこともできます。</translation>
    </message>
    <message>
        <source>You can also make an invoice for this sale.</source>
        <translation>この売上の請求書を作成することもできます。</translation>
    </message>
    <message>
        <source>You can also send %@ a payment request.</source>
        <translation>%@ に支払依頼を送ることもできます。</translation>
    </message>
    <message>
        <source>app’s own</source>
        <translation>アプリ独自</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>careful work</source>
        <translation>丁寧な作業</translation>
    </message>
    <message>
        <source>change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>deepest</source>
        <translation>最も深い</translation>
    </message>
    <message>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>最速</translation>
    </message>
    <message>
        <source>free</source>
        <translation>無料</translation>
    </message>
    <message>
        <source>from Codex settings</source>
        <translation>Codex の設定から</translation>
    </message>
    <message>
        <source>invoice made</source>
        <translation>請求書を作成</translation>
    </message>
    <message>
        <source>issue</source>
        <translation>発行</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>発行済み</translation>
    </message>
    <message>
        <source>journal entry</source>
        <translation>振替仕訳</translation>
    </message>
    <message>
        <source>made by %@</source>
        <translation>%@ が作成</translation>
    </message>
    <message>
        <source>make invoice</source>
        <translation>請求書を作成</translation>
    </message>
    <message>
        <source>money in</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>money out</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>payment recorded</source>
        <translation>入出金を記録済み</translation>
    </message>
    <message>
        <source>post entry</source>
        <translation>仕訳を転記</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>転記済み</translation>
    </message>
    <message>
        <source>private</source>
        <translation>プライベート</translation>
    </message>
    <message>
        <source>quick answers</source>
        <translation>素早い回答</translation>
    </message>
    <message>
        <source>rate %@</source>
        <translation>レート %@</translation>
    </message>
    <message>
        <source>record payment</source>
        <translation>入出金を記録</translation>
    </message>
    <message>
        <source>record trade</source>
        <translation>取引を記録</translation>
    </message>
    <message>
        <source>save contact</source>
        <translation>取引先を保存</translation>
    </message>
    <message>
        <source>set rate</source>
        <translation>レートを設定</translation>
    </message>
    <message>
        <source>the customer</source>
        <translation>顧客</translation>
    </message>
    <message>
        <source>trade recorded</source>
        <translation>売買を記録</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>振替</translation>
    </message>
    <message>
        <source>void</source>
        <translation>無効化</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>あなたのキー</translation>
    </message>
    <message>
        <source>your plan</source>
        <translation>あなたのプラン</translation>
    </message>
    <message>
        <source>Settings → AI agents · the ceiling</source>
        <translation>設定 → AI エージェント · 上限</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>%@ 残高</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ は個別に計上できます。</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ には %@ 時点のレートがないため、換算されません</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ には %@ 時点のレートがないため、換算されません</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ を除外 · %@ 時点のレートなし</translation>
    </message>
    <message>
        <source>%@ at cost · no %@ rate</source>
        <translation>%@ は原価 · %@ 時点のレートなし</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ は未換算</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>%@ のみ</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>%@ の再評価</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ はレート待ちです。</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ は %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · 再評価済み</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · %@ から保存</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld 件は帳簿に登録済み</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld 通貨 · %@ 換算（%@ のレート）</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld 件は締め済みの期間内</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld 件は後回し · カテゴリなしまたはチェックなし</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld 件はカテゴリが必要</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld 件は準備完了</translation>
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
            <numerusform>%ld 行は読み取れる日付または金額がないため、スキップされます：%@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld 件をスキップ · 帳簿に登録済み</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld 件をスキップ · 締め済みの期間内</translation>
    </message>
    <message numerus="yes">
        <source>%ld transactions added to %@</source>
        <translation>
            <numerusform>%2$@ に %1$ld 件の取引を追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 件の仕訳がこの勘定を使っているため（残高 %@）、削除できません。代わりにアーカイブしてください。履歴はレポートに残ります。</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>銀行のウェブサイトからダウンロードした CSV または Excel ファイル。</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>貸方残高のカードはカードの下に残ります。この金額は現預金に加算されません。</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>複数通貨のウォレット（Wise、Revolut）は複数の通貨を持てます。</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>ルールを追加</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>すべて %ld</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>帳簿に登録済み · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>次を含む内容には常に %@ を使う</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>取り込みは 1 つの変更です。結果またはアクティビティから取り消せます。</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>残高（確認のみ）</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>残高チェック：ファイルは %2$@ 時点で %1$@ で終わり、%3$@ もその日は同額です。一致しています。</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>残高チェック：ファイルは %2$@ 時点で %1$@ で終わりますが、%3$@ のその日の残高は %4$@ です。照合して差額を見つけてください。</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>銀行と現金は「現金および預金」の資産です。カードは「クレジットカード未払金」の負債で、未払いとして表示されます。</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>銀行取り込み</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>銀行には、お金がある口座がすべての通貨の残高とともに表示されます。口座を追加し、その明細書を取り込んで取引を反映しましょう。</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>%@ の再評価を計上</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>再評価を計上</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%3$@ に %1$@ を %2$@ に計上しました。</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>%@ の再評価を計上しました · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>計上済み · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>明細書ファイルから取引を取り込みます。ルールがカテゴリを選び、Kelvo は以前の選択からも学習します。</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>通貨別</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>ファイルの列</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>取引先</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>カードは現預金とは別に表示されます。支払うべき金額はマイナス記号ではなく未払いとして表示され、現預金からは差し引かれません。</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>順番に確認されます。内容にテキストが含まれる最初のルールが適用されます。</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>銀行口座を選択</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>カテゴリを選択…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>銀行のウェブサイトからダウンロードした明細書（CSV または Excel）を選んでください</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>日付、内容、金額の列を選んでください</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>列 %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>再評価を計上できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>明細書を取り込めませんでした</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>ルールを削除</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>ルール %ld を削除しますか？</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>もう一度検出</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>銀行のウェブサイトからダウンロードしてください。Kelvo は口座ごとに列を記憶します。</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>CSV または Excel の明細書をここにドロップ</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>為替差損益</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>最初の行</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>為替差損益 · %@</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>最初の行は見出し</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>外貨建ての取引</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>%2$ld 行中 %1$ld 行で日付、内容、金額が見つかりました</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>ルールによる</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>選択肢と銀行画面には表示されず、レポートには残ります。</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld transactions</source>
        <translation>
            <numerusform>%ld 件の取引を取り込む</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>1 件の取引を取り込む</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>明細書を取り込む</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>%2$ld 件中 %1$ld 件を取り込み</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>今後の取り込みでは使われません。過去の仕訳は変わりません。</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>取り込む…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>入金 %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>締め済みの期間内</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>締め済みの期間内 · 帳簿は %@ まで締め済み</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>カードの貸方残高</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>貸方残高：使った額より多く支払いました</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>金額の符号で入出金</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>ファイルに行が見つかりませんでした。CSV または Excel の明細書か確認してください。</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo は CSV と Excel ファイルを読み取れます。銀行からいずれかの形式で明細書をダウンロードして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo は %@ 用にこの設定を記憶します。</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>前回の取り込み %@</translation>
    </message>
    <message numerus="yes">
        <source>Like %ld past entries</source>
        <translation>
            <numerusform>過去の仕訳 %ld 件と同様</numerusform>
        </translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>過去の仕訳 1 件と同様</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>銀行として設定</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>マイナスは入金</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>マイナスは出金</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>入金と出金が別の列</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>為替差益（純額）%@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>為替差損（純額）%@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>新しい銀行口座</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>%@ のレートなし</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>銀行、現金、カードの勘定はまだありません</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>この設定ではファイルの日付を 1 つも読み取れませんでした。日付がどの列にあり、どう書かれているか確認してください。</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>レートなし</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>%@ 時点のレートなし</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>ルールはまだありません。取り込みの確認中に「常にこれを使う」にチェックするか、ここで追加してください。</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>明細書はまだ取り込まれていません</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>%ld 件の日付のどれもこの順序に合いません。</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>日付を読み取れるまで確認するものはありません。</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>または既存の勘定を設定 · 「現金および預金」の資産勘定</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>出金 %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>カードの未払額</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>使った額を超えてカードに支払った額</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>ファイルを読み取り中…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>%@ を照合</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>%@ まで照合済み</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>このカードへの支払いを記録 →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>まだ保有している通貨は削除できません（%@）。</translation>
    </message>
    <message numerus="yes">
        <source>Review %ld rows</source>
        <translation>
            <numerusform>%ld 行を確認</numerusform>
        </translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>1 行を確認</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>ルールを保存</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>%@ のレートを設定…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>レートを設定…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>レートを設定…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>%ld 件すべて表示</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>最新の %ld 件を表示</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>この列をスキップ</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>前回の支払い以降の利用額</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>明細書を取り込みました</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>明細書</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>%@ の取り込みで保存した設定</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>保存した設定</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>この設定</translation>
    </message>
    <message numerus="yes">
        <source>These choices read 0 of %ld rows</source>
        <translation>
            <numerusform>この設定では %ld 行中 0 行しか読み取れません</numerusform>
        </translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>もう一度取り込めます。追加済みの行は認識されます。</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>このファイルには Kelvo が一度に読み取れる以上のデータがあります</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>このファイルは大きすぎます</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>このファイルは空のようです</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>このファイルの日付は %@（%@）の形式です。%@ は %@ の形式を想定しているため、日付を読み取れませんでした。</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Kelvo が読み取れる Excel ブックではありません。.xlsx または CSV で保存して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>履歴を反映するには、追加後に明細書を取り込んでください。</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>照合するテキストを入力し、カテゴリを選んでください。</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>照合するテキストを入力してください。</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>用途</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>使用数</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>取り込みを取り消す</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>未実現為替差損益 · %@</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>この取引先で以前使用</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>仕訳を表示</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>元帳を表示</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>内容に次を含む場合</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>カード発行会社に支払う金額</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>%@ 時点の %@ のレートがないため、%@ は現預金に含まれず、再評価できません。</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>%@ のレート</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>計上済み</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>例：AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>例：三井住友銀行 普通預金</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>最終仕訳 %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>前回の取り込み %@（%@）</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>仕訳はまだありません</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>取り込みはまだありません</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>レートなし</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>未換算</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>対象外</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>現在 %@（%@）</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>帳簿上 %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>ルールとして保存済み</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>「%@」：今後の取り込みでは使われません。過去の仕訳は変わりません。</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ の貸方残高</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%1$@ 照合中 · %3$ld 件中 %2$ld 件チェック済み · 差額 %4$@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ は照合済み · %ld 件チェック済み · 締め残高 %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ は照合済み · 取引なし · 締め残高 %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries in the books</source>
        <translation>
            <numerusform>帳簿に %ld 件の仕訳</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%2$ld 件中 %1$ld 件の仕訳がこの明細書にあります。</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%2$ld 件中 %1$ld 件チェック済み</translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry</source>
        <translation>
            <numerusform>明細書の %ld 行に仕訳がありません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statements</source>
        <translation>
            <numerusform>%ld 件の明細書</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld 件チェック済み</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>明細書の 1 行（%1$@ · %2$@ · %3$@）は %5$@ の %4$@ に似ています。サマリーからチェックできます。</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>明細書の 1 行に仕訳がありません。サマリーから追加できます。</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>明細書の 1 行が %@ に似ています</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>何もチェックせずに差額がゼロの場合、チェックがまだ始まっていない可能性があります。明細書にあるものをチェックするか、明細書が空であることを確認してください。</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>照合できる勘定</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>追加すると %@ の日付でチェック済みになって戻ります。</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>不足している取引を追加…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>不足分を追加…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>この行を追加…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>あなたが追加</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>未払額</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>明細書のとおりに。当座貸越の場合はマイナス記号を付けます。</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>まだ完了できません</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>利用</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>利用</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>利用のチェック · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>%@ まで帳簿を締める…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>明細書の締め残高</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>%@ の明細書から 2 つの値を写し、明細書にある仕訳を 1 件ずつチェックしてください。</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>破棄できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>開始できませんでした</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>対象 %@ – %@</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>この照合を破棄しますか？</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>破棄…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>すべてチェック済み</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>すべて明細書と一致しています。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>照合を完了</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>差額が %@ になると完了できます。あと %@ です。</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>%@ に完了しました。これらのチェックはロックされています。変更するには、下で %@ を再開してください。</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>最初の明細書 · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>%@ から</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>以前の明細書から</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>履歴 · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>両方が明細書にあれば、チェックしてください。</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>明細書にあれば、チェックしてください。</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>明細書に利息、手数料など未記録の取引があれば追加してください。明細書の残高の入力ミスも確認してください。</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>照合中 · %2$ld 件中 %1$ld 件チェック済み</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>チェックが消去されます。仕訳は変わりません。</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>チェックを再び変更できるようになります。正しくなったら、もう一度完了してください。</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>差額と一致</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>入金のチェック · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>出金のチェック · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>この期間の明細書に取引はなく、残高は %@ で終わっています。</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>照合する勘定はまだありません</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>一覧に合計が %@ になるものはありません</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>何もチェックされていないため、差額ゼロはまだ何も証明しません。</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>この明細書にはその方向の取引はありません。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>
            <numerusform>チェックなし：期間内に %ld 件の仕訳がありますが、明細書にあるとして印が付いたものはありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>この明細書にチェックするものはありません</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>1 件の利用が差額と一致します</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>1 件の仕訳が差額と一致します</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>銀行を開く</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>または明細書を AI アプリに送ってください。確認用にチェックしてくれます。</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>開始時の未払い</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>開始時の未払い · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>明細書上の未払い</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>支払い</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>支払いのチェック · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>%@ が準備</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>%1$@ が %2$@ から準備しました。</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>%@ が準備しました。</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>準備完了。完了するとこれらの %ld 件のチェックがロックされます。</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>準備完了。完了するとこのチェックがロックされます。</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>準備完了。完了すると空の明細書として記録されます。チェックはありません。</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>%@ を照合 · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>%@ まで照合済み</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>%@ まで照合済み · %@ が未照合</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>照合では、銀行、現金、カードの勘定を明細書と照らし合わせます。勘定をそのように設定するか、新しく追加してください。</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>この照合を再開しますか？</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>金額が同じで日付が違います。同じものならチェックしてください。</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>後で続ける</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>帳簿に保存されています。中断したところから続けられます。</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>検索は内容、番号、金額を対象にします。</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>サマリーを表示</translation>
    </message>
    <message numerus="yes">
        <source>Split · %ld accounts</source>
        <translation>
            <numerusform>分割 · %ld 勘定</numerusform>
        </translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>チェックを開始</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>開始 · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>開始 · 期首残高</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>%2$@ 時点の残高 %1$@ から始まります。</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>%2$@ の明細書の締め残高 %1$@ から始まります。</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>%@ から始まります。</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>明細書 %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>明細書 %@。</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>明細書の残高</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>明細書の終了日</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>明細書 · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>帳簿は %@ まで締められています。</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>帳簿はまだ締められていません。</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>差額はゼロです。チェックを確認してから完了してください。完了するかどうかはあなたが決めます。</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>明細書にも帳簿にも取引はありません。</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>明細書はチェック済みより %@ 多くなっています。</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>明細書はチェック済みより %@ 少なくなっています。</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>明細書の未払いはチェック済みより %@ 少なくなっています。</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>明細書の未払いはチェック済みより %@ 多くなっています。</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>%2$@ 以前に %1$@ の仕訳はありません。明細書に利息や手数料があれば追加してください。</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>この明細書</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>%@ をチェック</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>両方をチェック</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>まだ足りないものをチェックまたは追加してください。完了するかどうかはあなたが決めます。</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>チェック済み</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>チェック済み残高</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>チェック済み、未払い</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>%@ からの振替</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>%@ への振替</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>2 件の仕訳の合計が差額と一致します</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>開始するには締め残高を入力してください</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>チェックを修正するためにこの照合を元に戻す</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>カードに記載された未払額です。貸方残高の場合はマイナス記号を入力してください。</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>カードに記載された未払額です。貸方残高の場合はマイナス記号を付けます。</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>チェックするものがない場合、完了するには明細書も空であることの確認が必要です。</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>本日のレート（%2$@）で %1$@ 相当</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>明細書に取引がないことを確認しました。期間内の仕訳は未チェックのままです。</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>締め残高</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>%@ 終了</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>%@ 完了</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>取引なし</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>%@ が準備</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>内容、番号、金額で検索</translation>
    </message>
    <message>
        <source>Add a missing transaction</source>
        <translation>不足している取引を追加</translation>
    </message>
    <message>
        <source>Add and tick</source>
        <translation>追加してチェック</translation>
    </message>
    <message>
        <source>Charged to</source>
        <translation>請求先</translation>
    </message>
    <message>
        <source>Couldn’t add the transaction</source>
        <translation>取引を追加できませんでした</translation>
    </message>
    <message>
        <source>Difference after adding</source>
        <translation>追加後の差額</translation>
    </message>
    <message>
        <source>From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, so the difference reaches %@.</source>
        <translation>%@ が照合できなかった明細の行です。明細上の日付で記録され、チェック済みで戻るため、差額は %@ になります。</translation>
    </message>
    <message>
        <source>In the statement period, %@</source>
        <translation>明細の期間内、%@</translation>
    </message>
    <message>
        <source>It’s dated in the statement period and comes back ticked.</source>
        <translation>明細の期間内の日付で記録され、チェック済みで戻ります。</translation>
    </message>
    <message>
        <source>Outside the statement; it will be dated %@</source>
        <translation>明細の期間外です。%@ の日付で記録されます</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>支払先</translation>
    </message>
    <message>
        <source>Suggested from your import rules</source>
        <translation>インポートルールからの提案</translation>
    </message>
    <message>
        <source>The account being reconciled</source>
        <translation>照合中の口座</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.</source>
        <translation>%@ の %@ のレートがありません。設定 → 通貨 で追加してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>What the statement says</source>
        <translation>明細に記載された内容</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any you don’t want.</source>
        <translation>
            <numerusform>AI アプリによる %ld 件の変更が確認を待っています。すでに帳簿に反映されています。不要なものは取り消してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of these records changed again since. Undoing would also remove those later changes.</source>
        <translation>これらのうち %ld 件のレコードはその後も変更されています。取り消すと、その後の変更も失われます。</translation>
    </message>
    <message>
        <source>Accounts &amp; tax</source>
        <translation>勘定科目と税</translation>
    </message>
    <message>
        <source>Accounts used by invoices and bills</source>
        <translation>請求書と支払請求書で使う勘定科目</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Added %@</source>
        <translation>%@ を追加</translation>
    </message>
    <message numerus="yes">
        <source>Added %ld items</source>
        <translation>
            <numerusform>%ld 件の項目を追加しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Agent settings</source>
        <translation>エージェントの設定</translation>
    </message>
    <message>
        <source>Amounts and accounts</source>
        <translation>金額と勘定科目</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>アプリアイコン</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>銀行口座情報</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>事業者情報</translation>
    </message>
    <message>
        <source>Changed %@</source>
        <translation>%@ を変更</translation>
    </message>
    <message numerus="yes">
        <source>Changed %ld items</source>
        <translation>
            <numerusform>%ld 件の項目を変更しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed: %@</source>
        <translation>変更：%@</translation>
    </message>
    <message>
        <source>Closed the books through %@</source>
        <translation>%@ までの帳簿を締めました</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>締め日</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Edited %@</source>
        <translation>%@ を編集</translation>
    </message>
    <message>
        <source>Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.</source>
        <translation>この帳簿へのすべての変更は、あなたのものも AI アプリのものも、90 日間ここに表示され、どれも取り消せます。</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>為替レート</translation>
    </message>
    <message>
        <source>Footer note</source>
        <translation>フッターの注記</translation>
    </message>
    <message>
        <source>Held at</source>
        <translation>保管先</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>変更を隠す</translation>
    </message>
    <message>
        <source>Imported %@</source>
        <translation>%@ を取り込み</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>請求書のデザイン</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>請求書の接頭辞</translation>
    </message>
    <message>
        <source>Issued bill %@</source>
        <translation>支払請求書 %@ を登録</translation>
    </message>
    <message>
        <source>Issued invoice %@</source>
        <translation>請求書 %@ を発行</translation>
    </message>
    <message>
        <source>It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead.</source>
        <translation>この変更内の別のレコード（請求書とその仕訳など）と結び付いています。変更全体を取り消してください。</translation>
    </message>
    <message>
        <source>Kept 90 days</source>
        <translation>90 日間保存</translation>
    </message>
    <message>
        <source>Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period.</source>
        <translation>帳簿ファイルに 90 日間保存されます。締めた期間の変更は取り消せません。仕訳で逆仕訳するか、期間を再度開いてください。</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Mark all reviewed</source>
        <translation>すべて確認済みにする</translation>
    </message>
    <message>
        <source>Mark reviewed</source>
        <translation>確認済みにする</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>確認するものはありません</translation>
    </message>
    <message>
        <source>Now posts</source>
        <translation>現在の仕訳</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>番号設定</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Only this record goes back to how it was before the change. The rest of the change stays.</source>
        <translation>このレコードだけが変更前の状態に戻ります。変更の残りはそのままです。</translation>
    </message>
    <message>
        <source>Open Reconciliation</source>
        <translation>照合を開く</translation>
    </message>
    <message>
        <source>Open it where it lives; ‹ brings you back here</source>
        <translation>元の場所で開きます。‹ でここに戻ります</translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Recorded %@</source>
        <translation>%@ を記録</translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries</source>
        <translation>
            <numerusform>%ld 件の仕訳を記録しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorded a payment on %@</source>
        <translation>%@ の支払を記録</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Removed %@</source>
        <translation>%@ を削除</translation>
    </message>
    <message numerus="yes">
        <source>Removed %ld items</source>
        <translation>
            <numerusform>%ld 件の項目を削除しました</numerusform>
        </translation>
    </message>
    <message>
        <source>Reopened the books</source>
        <translation>帳簿の締めを解除しました</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Restored %@</source>
        <translation>%@ を復元</translation>
    </message>
    <message>
        <source>Search number, name or amount</source>
        <translation>番号、名前、金額で検索</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>変更を表示</translation>
    </message>
    <message>
        <source>Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.</source>
        <translation>一部は帳簿を締めた %@ 以前の日付です。取り消すには期間を再度開いてください。その他は 1 件ずつ取り消してください。</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Tax ID on invoices</source>
        <translation>請求書の税番号</translation>
    </message>
    <message>
        <source>Tax settings</source>
        <translation>税の設定</translation>
    </message>
    <message>
        <source>This change can’t be read any more.</source>
        <translation>この変更はもう読み取れません。</translation>
    </message>
    <message>
        <source>This change was already undone.</source>
        <translation>この変更はすでに取り消されています。</translation>
    </message>
    <message>
        <source>This touches %@, and the books are closed through %@. Reopen the period to undo it.</source>
        <translation>%@ に関わる変更で、帳簿は %@ まで締められています。取り消すには期間を再度開いてください。</translation>
    </message>
    <message>
        <source>Try another kind or person, or clear the search.</source>
        <translation>別の種類や人を試すか、検索をクリアしてください。</translation>
    </message>
    <message>
        <source>Try another word, kind or person.</source>
        <translation>別の語、種類、人を試してください。</translation>
    </message>
    <message>
        <source>Undid: %@</source>
        <translation>取り消し：%@</translation>
    </message>
    <message>
        <source>Undo all %ld</source>
        <translation>%ld 件をすべて取り消す</translation>
    </message>
    <message>
        <source>Undo puts %@ back the way it was, as one new change you can redo.</source>
        <translation>取り消すと %@ が元の状態に戻ります。やり直せる新しい変更として記録されます。</translation>
    </message>
    <message>
        <source>Undo puts every record back the way it was, as one new change you can redo.</source>
        <translation>取り消すとすべてのレコードが元の状態に戻ります。やり直せる新しい変更として記録されます。</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>この変更を取り消す</translation>
    </message>
    <message>
        <source>Undo this one</source>
        <translation>これだけ取り消す</translation>
    </message>
    <message>
        <source>Undone by %@ at %@</source>
        <translation>%@ が %@ に取り消し</translation>
    </message>
    <message>
        <source>Undone by you at %@</source>
        <translation>あなたが %@ に取り消し</translation>
    </message>
    <message>
        <source>Void reason</source>
        <translation>無効にした理由</translation>
    </message>
    <message>
        <source>Voided %@</source>
        <translation>%@ を無効化</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>帳簿の名前</translation>
    </message>
    <message>
        <source>You asked</source>
        <translation>あなたの依頼</translation>
    </message>
    <message>
        <source>and %ld more · Show all</source>
        <translation>ほか %ld 件 · すべて表示</translation>
    </message>
    <message>
        <source>in the chat</source>
        <translation>チャットで</translation>
    </message>
    <message numerus="yes">
        <source>in the chat · %ld changes</source>
        <translation>
            <numerusform>チャットで · %ld 件の変更</numerusform>
        </translation>
    </message>
    <message>
        <source>this record</source>
        <translation>このレコード</translation>
    </message>
    <message>
        <source>with its entry</source>
        <translation>仕訳とともに</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>全員</translation>
    </message>
    <message>
        <source>%@ is already used by another series. Pick another prefix so numbers never clash.</source>
        <translation>%@ は別の番号系列で使われています。番号が重ならないよう、別の接頭辞を選んでください。</translation>
    </message>
    <message numerus="yes">
        <source>%ld documents</source>
        <translation>
            <numerusform>%ld 件の書類</numerusform>
        </translation>
    </message>
    <message>
        <source>A rate entered for a date replaces any rate for that currency on the same day. Removing a rate doesn’t change entries already recorded with it.</source>
        <translation>ある日付に入力したレートは、同じ日のその通貨のレートを置き換えます。レートを削除しても、そのレートで記録済みの仕訳は変わりません。</translation>
    </message>
    <message>
        <source>Add %@ rate</source>
        <translation>%@ のレートを追加</translation>
    </message>
    <message>
        <source>Add a rate so amounts in %@ can be shown in %@.</source>
        <translation>%@ の金額を %@ で表示できるよう、レートを追加してください。</translation>
    </message>
    <message>
        <source>Add rate</source>
        <translation>レートを追加</translation>
    </message>
    <message>
        <source>Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.</source>
        <translation>INV-2027-0001 のように年を加え、毎年 1 から数え直します。</translation>
    </message>
    <message>
        <source>Closing the books</source>
        <translation>帳簿の締め</translation>
    </message>
    <message>
        <source>Couldn’t remove the rate</source>
        <translation>レートを削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save the rate</source>
        <translation>レートを保存できませんでした</translation>
    </message>
    <message>
        <source>Currencies in use</source>
        <translation>使用中の通貨</translation>
    </message>
    <message>
        <source>Drafts have no number: an invoice or credit note gets the next number when it’s issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re made, because they’re sent as drafts.</source>
        <translation>下書きには番号がありません。請求書やクレジットノートは発行時に次の番号を受け取るため、下書きを削除しても欠番は生じません。見積書は下書きのまま送るため、作成時に番号が付きます。</translation>
    </message>
    <message>
        <source>Enter a rate above zero.</source>
        <translation>0 より大きいレートを入力してください。</translation>
    </message>
    <message>
        <source>Enter a whole number, %ld or higher.</source>
        <translation>%ld 以上の整数を入力してください。</translation>
    </message>
    <message>
        <source>Entries already recorded keep their own rate. Reports and revaluations on that day use the rate before it, if there is one.</source>
        <translation>記録済みの仕訳は自身のレートを保ちます。その日のレポートと再評価には、それより前のレートがあればそれが使われます。</translation>
    </message>
    <message>
        <source>Every account, invoice and bill can use any currency below. Reports, budgets and goals are shown in your reporting currency.</source>
        <translation>すべての口座・請求書・支払請求書で、下のどの通貨でも使えます。レポート、予算、目標は報告通貨で表示されます。</translation>
    </message>
    <message>
        <source>Give it a prefix, like INV-.</source>
        <translation>INV- のような接頭辞を付けてください。</translation>
    </message>
    <message>
        <source>How new invoices, bills and journal entries are numbered. Numbers never repeat, which tax offices in most countries require.</source>
        <translation>新しい請求書、支払請求書、仕訳の番号の付け方です。多くの国の税務当局が求めるとおり、番号は重複しません。</translation>
    </message>
    <message>
        <source>Last %@</source>
        <translation>最終 %@</translation>
    </message>
    <message>
        <source>Locks a finished period so nothing on or before the date can change. Reopen it to fix something.</source>
        <translation>終わった期間をロックし、その日付以前が変わらないようにします。修正するには再び開いてください。</translation>
    </message>
    <message>
        <source>Month-end revaluation and reports use the %@ rate (%@) until you add one. Rates come from you; Kelvo never fetches them.</source>
        <translation>追加するまで、月末の再評価とレポートには %@ のレート（%@）が使われます。レートはご自身で入力します。Kelvo が取得することはありません。</translation>
    </message>
    <message>
        <source>No %@ rate for %@ yet</source>
        <translation>%@ の %@ のレートはまだありません</translation>
    </message>
    <message>
        <source>No rate yet</source>
        <translation>レート未設定</translation>
    </message>
    <message>
        <source>Numbers only move forward. The lowest it takes is %ld.</source>
        <translation>番号は前にしか進みません。設定できる最小値は %ld です。</translation>
    </message>
    <message>
        <source>Pick a currency other than %@.</source>
        <translation>%@ 以外の通貨を選んでください。</translation>
    </message>
    <message>
        <source>Rate history</source>
        <translation>レート履歴</translation>
    </message>
    <message>
        <source>Remove the %@ rate for %@?</source>
        <translation>%@ の %@ のレートを削除しますか？</translation>
    </message>
    <message>
        <source>Remove this rate</source>
        <translation>このレートを削除</translation>
    </message>
    <message>
        <source>Reopen the books to change this.</source>
        <translation>変更するには帳簿の締めを解除してください。</translation>
    </message>
    <message>
        <source>Reporting currency · %@</source>
        <translation>報告通貨 · %@</translation>
    </message>
    <message>
        <source>Set the day your opening balances are dated. Reports show “—” for anything earlier.</source>
        <translation>期首残高の日付を設定してください。それより前はレポートに「—」と表示されます。</translation>
    </message>
    <message>
        <source>Set when the books were created. Rates read as the weaker currency per 1 of the stronger.</source>
        <translation>帳簿の作成時に設定されました。レートは強い通貨 1 あたりの弱い通貨で表します。</translation>
    </message>
    <message>
        <source>Start again each year</source>
        <translation>毎年数え直す</translation>
    </message>
    <message>
        <source>Starts on %@. Until then numbers continue as they are.</source>
        <translation>%@ から始まります。それまでは今の番号が続きます。</translation>
    </message>
    <message>
        <source>Stored on this computer only</source>
        <translation>このコンピュータにのみ保存</translation>
    </message>
    <message>
        <source>The next number can only move forward. AI apps use the same series, so an invoice drafted by an agent gets the next number like any other.</source>
        <translation>次の番号は前にしか進みません。AI アプリも同じ系列を使うため、エージェントが作成した請求書も他と同じく次の番号を受け取ります。</translation>
    </message>
    <message>
        <source>Type it the other way round</source>
        <translation>逆向きで入力</translation>
    </message>
    <message>
        <source>When your year starts, and how far the books are locked.</source>
        <translation>年度の始まりと、帳簿をどこまでロックするか。</translation>
    </message>
    <message>
        <source>Your books start the next day, %@. Reports show “—” for anything earlier.</source>
        <translation>帳簿は翌日 %@ から始まります。それより前はレポートに「—」と表示されます。</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>Kelvo について</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Backup &amp; sharing</source>
        <translation>バックアップと共有</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>事業者</translation>
    </message>
    <message>
        <source>Data &amp; AI</source>
        <translation>データと AI</translation>
    </message>
    <message>
        <source>Language &amp; region</source>
        <translation>言語と地域</translation>
    </message>
    <message>
        <source>Privacy &amp; security</source>
        <translation>プライバシーとセキュリティ</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>Next number</source>
        <translation>次の番号</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭辞</translation>
    </message>
    <message numerus="yes">
        <source>%ld minutes</source>
        <translation>
            <numerusform>%ld 分</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <source>AI apps</source>
        <translation>AI アプリ</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Anyone with this computer could read your books from its disk. Keep your home folder on an encrypted disk.</source>
        <translation>このコンピュータを手にした人は誰でも、ディスクから帳簿を読めてしまいます。ホームフォルダを暗号化されたディスクに置いてください。</translation>
    </message>
    <message>
        <source>Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.</source>
        <translation>Kelvo を開くときにログインパスワードを求めます。新しく覚えるものも、なくすものもありません。</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Coming back always asks first.</source>
        <translation>戻るときは必ず先に確認します。</translation>
    </message>
    <message>
        <source>Disk encryption</source>
        <translation>ディスク暗号化</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Forget: it asks again next time</source>
        <translation>忘れる：次回また確認します</translation>
    </message>
    <message>
        <source>Kelvo can’t check passwords on this computer, so it can’t be locked.</source>
        <translation>このコンピュータでは Kelvo がパスワードを確認できないため、ロックできません。</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Lock Kelvo with your login password</source>
        <translation>ログインパスワードで Kelvo をロック</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>ロックまでの時間</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>コンピュータのスリープ時や画面ロック時にロック</translation>
    </message>
    <message>
        <source>Never while open</source>
        <translation>開いている間はしない</translation>
    </message>
    <message>
        <source>New AI apps ask before they connect</source>
        <translation>新しい AI アプリは接続前に確認する</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>未許可</translation>
    </message>
    <message>
        <source>PDFs can be locked with a password from the Export sheet, or by your agent. Send the password separately.</source>
        <translation>PDF は書き出しシートやエージェントからパスワードでロックできます。パスワードは別に送ってください。</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>The first time an app connects, Kelvo asks you to allow it, and remembers which program it was. Another program using the same name asks again.</source>
        <translation>アプリが初めて接続するとき、Kelvo は許可を求め、どのプログラムだったかを記憶します。同じ名前の別のプログラムは再び確認します。</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>このコンピュータ</translation>
    </message>
    <message>
        <source>When Kelvo hasn’t been used for this long</source>
        <translation>Kelvo がこの時間使われなかったとき</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. These keep them private when someone else is at your desk, when your computer is lost, and when an AI app asks to connect.</source>
        <translation>帳簿はこのコンピュータ上のファイルです。これらの設定は、他の人が席にいるとき、コンピュータをなくしたとき、AI アプリが接続を求めたときに帳簿を守ります。</translation>
    </message>
    <message>
        <source>Your books, backups and exports are encrypted on disk whenever this computer is off or locked.</source>
        <translation>このコンピュータがオフまたはロック中は、帳簿・バックアップ・書き出しがディスク上で暗号化されます。</translation>
    </message>
    <message>
        <source>A setup to review or changes to approve, when Kelvo isn’t in front</source>
        <translation>Kelvo が前面にないときの、確認待ちの設定や承認待ちの変更</translation>
    </message>
    <message>
        <source>Agent changes to review</source>
        <translation>確認待ちのエージェントの変更</translation>
    </message>
    <message>
        <source>Agent waiting for you</source>
        <translation>エージェントが待っています</translation>
    </message>
    <message>
        <source>Bills to pay</source>
        <translation>支払う支払請求書</translation>
    </message>
    <message>
        <source>Changes an agent made while Kelvo isn’t in front</source>
        <translation>Kelvo が前面にない間にエージェントが行った変更</translation>
    </message>
    <message>
        <source>Close last month</source>
        <translation>先月を締める</translation>
    </message>
    <message>
        <source>Day after · overdue</source>
        <translation>翌日・期限超過</translation>
    </message>
    <message>
        <source>Days before a bill’s due date, so it’s paid on time</source>
        <translation>支払請求書の支払期日の何日前か。期限内に支払えるように</translation>
    </message>
    <message>
        <source>Days before a bond or deposit matures or a coupon is paid, and when a price is a month old</source>
        <translation>債券や預金の満期、利払いの何日前か。価格が 1 か月古くなったときにも</translation>
    </message>
    <message>
        <source>Days before a quote’s valid-until date, while the customer can still say yes</source>
        <translation>見積の有効期限の何日前か。顧客がまだ承諾できるうちに</translation>
    </message>
    <message>
        <source>Days before filing and paying dates from your tax codes, with what’s owed so far</source>
        <translation>税コードの申告日・納付日の何日前か。これまでの納税額とともに</translation>
    </message>
    <message>
        <source>Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid</source>
        <translation>期日の何日前か（顧客への催促用）。未払いなら翌日にも</translation>
    </message>
    <message>
        <source>Every reminder arrives at this time on its day</source>
        <translation>各リマインダーは当日のこの時刻に届きます</translation>
    </message>
    <message>
        <source>If last month isn’t closed yet: reconcile the banks and lock it</source>
        <translation>先月がまだ締まっていなければ：銀行を照合してロック</translation>
    </message>
    <message>
        <source>Invoices customers owe</source>
        <translation>顧客の未払い請求書</translation>
    </message>
    <message>
        <source>Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. One place for every reminder; notifications stay on this computer.</source>
        <translation>Kelvo は前面になくても、支払期日の前やエージェントが待っているときにお知らせします。すべてのリマインダーを一か所で。通知はこのコンピュータ内にとどまります。</translation>
    </message>
    <message>
        <source>Money due</source>
        <translation>支払期日</translation>
    </message>
    <message>
        <source>On the %@</source>
        <translation>%@</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>当日</translation>
    </message>
    <message>
        <source>Quotes about to expire</source>
        <translation>期限切れ間近の見積</translation>
    </message>
    <message>
        <source>Ready to make or confirm</source>
        <translation>作成・確認待ち</translation>
    </message>
    <message>
        <source>Remind me at</source>
        <translation>通知時刻</translation>
    </message>
    <message>
        <source>Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: the day before or on the day</source>
        <translation>作成する定期の請求書と支払請求書、下書きの仕訳、通知を設定した項目：前日または当日</translation>
    </message>
    <message>
        <source>Tax deadlines</source>
        <translation>税の期限</translation>
    </message>
    <message>
        <source>When</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <source>Your desktop decides whether Kelvo may show notifications. Change that any time in its notification settings.</source>
        <translation>Kelvo が通知を表示できるかはデスクトップ環境が決めます。その通知設定でいつでも変更できます。</translation>
    </message>
    <message>
        <source>AI replies</source>
        <translation>AI の返答</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>App language · %@</source>
        <translation>アプリの言語 · %@</translation>
    </message>
    <message>
        <source>Calendar and weekly totals</source>
        <translation>カレンダーと週ごとの合計</translation>
    </message>
    <message>
        <source>Chat, report analysis and agent notes are written in</source>
        <translation>チャット、レポート分析、エージェントのメモの言語</translation>
    </message>
    <message>
        <source>Currently %@</source>
        <translation>現在は %@</translation>
    </message>
    <message>
        <source>Formats &amp; documents</source>
        <translation>書式と書類</translation>
    </message>
    <message>
        <source>How amounts are written</source>
        <translation>金額の書き方</translation>
    </message>
    <message>
        <source>Invoice &amp; document language</source>
        <translation>請求書と書類の言語</translation>
    </message>
    <message>
        <source>Language only changes the app for you. Your books, amounts and reports stay the same.</source>
        <translation>言語はあなたのアプリ表示だけを変えます。帳簿、金額、レポートはそのままです。</translation>
    </message>
    <message>
        <source>New invoices use the contact’s language, else this</source>
        <translation>新しい請求書は取引先の言語、なければこの言語を使います</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Same as app</source>
        <translation>アプリと同じ</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>週の始まり</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>アクセントカラー</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>ブラウン</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <source>How Kelvo looks on this computer. Your books and exports aren’t affected.</source>
        <translation>このコンピュータでの Kelvo の見た目です。帳簿や書き出しには影響しません。</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>パープル</translation>
    </message>
    <message>
        <source>The main button, what’s selected, switches and focus.</source>
        <translation>メインボタン、選択項目、スイッチ、フォーカス。</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <source>AI agents run on your computer and see your books only through the access you allow in Settings → AI agents.</source>
        <translation>AI エージェントはこのコンピュータ上で動き、設定 → AI エージェントで許可した範囲でのみ帳簿を参照します。</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>サポートに連絡</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download it from the page that opens and install it as you installed Kelvo. Your books aren’t touched.</source>
        <translation>開いたページからダウンロードし、Kelvo をインストールしたときと同じ方法でインストールしてください。帳簿には触れません。</translation>
    </message>
    <message>
        <source>Once a day. Kelvo only reads the version number; nothing about your books is sent.</source>
        <translation>1 日 1 回。Kelvo はバージョン番号を読むだけで、帳簿の情報は何も送りません。</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Released %@</source>
        <translation>%@ リリース</translation>
    </message>
    <message>
        <source>Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications and appearance in one place</source>
        <translation>設定に事業者、通貨、会計年度、番号、言語、プライバシー、通知、外観がまとまりました</translation>
    </message>
    <message>
        <source>Tax figures are worked out from what you record. They aren’t tax advice.</source>
        <translation>税額は記録した内容から計算されます。税務アドバイスではありません。</translation>
    </message>
    <message>
        <source>The app lock and its idle time are set under Privacy &amp; security</source>
        <translation>アプリのロックとその時間はプライバシーとセキュリティで設定します</translation>
    </message>
    <message>
        <source>This build doesn’t check for updates</source>
        <translation>このビルドはアップデートを確認しません</translation>
    </message>
    <message>
        <source>Version %@ (%@)</source>
        <translation>バージョン %@（%@）</translation>
    </message>
    <message>
        <source>Version, updates and what’s new.</source>
        <translation>バージョン、アップデート、新機能。</translation>
    </message>
    <message>
        <source>What’s new in %@</source>
        <translation>%@ の新機能</translation>
    </message>
    <message>
        <source>You have %@</source>
        <translation>現在 %@</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about them anywhere.</source>
        <translation>帳簿はこのコンピュータ上のファイルです。Kelvo にはアカウントもサーバーもなく、帳簿について何もどこにも送りません。</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>最新の状態です</translation>
    </message>
    <message>
        <source>Agent replies are written in</source>
        <translation>エージェントの返答の言語</translation>
    </message>
    <message>
        <source>Always, whatever you choose: agents can’t change closed periods, they void or reverse posted entries instead of deleting them, and they never move money. Kelvo isn’t connected to any bank.</source>
        <translation>何を選んでも常に：エージェントは締めた期間を変更できず、記帳済みの仕訳は削除せず取消または反対仕訳にし、お金を動かすことはありません。Kelvo はどの銀行にも接続していません。</translation>
    </message>
    <message>
        <source>Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only apps can look but not change anything.</source>
        <translation>フルアクセスのすべてのアプリと、どのモデルで動く場合も Kelvo 内のチャットに適用されます。読み取り専用のアプリは見ることはできても変更はできません。</translation>
    </message>
    <message>
        <source>Apps &amp; permissions</source>
        <translation>アプリと権限</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>先に確認</translation>
    </message>
    <message>
        <source>Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked with an AI badge and can be undone in Activity.</source>
        <translation>Kelvo の中で帳簿についてチャットするか、自分の AI アプリを接続します。AI による変更にはすべて AI バッジが付き、アクティビティで取り消せます。</translation>
    </message>
    <message>
        <source>Connected apps</source>
        <translation>接続したアプリ</translation>
    </message>
    <message>
        <source>Connected · last used %@</source>
        <translation>接続済み · 最終使用 %@</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>フルアクセス</translation>
    </message>
    <message>
        <source>No app has connected yet. Connect one with the set-up of its MCP servers, then ask it something about your books.</source>
        <translation>まだ接続したアプリはありません。アプリの MCP サーバー設定で接続し、帳簿について何か尋ねてください。</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Set in Language &amp; region</source>
        <translation>言語と地域で設定</translation>
    </message>
    <message>
        <source>What agents see, and how they answer.</source>
        <translation>エージェントに見えるものと、その答え方。</translation>
    </message>
    <message>
        <source>What full access allows</source>
        <translation>フルアクセスで許可されること</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>自動バックアップ</translation>
    </message>
    <message>
        <source>Backed up just now</source>
        <translation>今バックアップしました</translation>
    </message>
    <message>
        <source>Branded PDF: cover, commentary and the main reports</source>
        <translation>ブランド入り PDF：表紙、コメント、主要レポート</translation>
    </message>
    <message>
        <source>CSV of every line, for spreadsheets or another accounting app</source>
        <translation>全行の CSV。表計算や他の会計アプリ用</translation>
    </message>
    <message>
        <source>Couldn’t restore</source>
        <translation>復元できませんでした</translation>
    </message>
    <message>
        <source>Everything: accounts, entries, settings and history. Importing merges by ID, so nothing is duplicated.</source>
        <translation>すべて：口座、仕訳、設定、履歴。取り込みは ID で統合するので、重複しません。</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>データの書き出し</translation>
    </message>
    <message>
        <source>Import &amp; merge…</source>
        <translation>読み込んで統合…</translation>
    </message>
    <message>
        <source>Month-end pack</source>
        <translation>月末パック</translation>
    </message>
    <message>
        <source>One a day, in “%@”. The newest 30 are kept.</source>
        <translation>1 日 1 回、「%@」に。最新の 30 件を保持します。</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>このバックアップを復元しますか？</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
    <message>
        <source>Restoring replaces your books with the backup, as one change you can undo in Activity. Today’s books are backed up first.</source>
        <translation>復元すると帳簿がバックアップに置き換わります。1 つの変更としてアクティビティで取り消せます。今日の帳簿は先にバックアップされます。</translation>
    </message>
    <message>
        <source>These books aren’t saved to disk.</source>
        <translation>この帳簿はディスクに保存されていません。</translation>
    </message>
    <message>
        <source>Workspace file · .%@</source>
        <translation>ワークスペースファイル · .%@</translation>
    </message>
    <message>
        <source>Your books live only on this computer. To share with your accountant or a partner, export a file. They import it into their own copy of the app.</source>
        <translation>帳簿はこのコンピュータにだけあります。会計士やパートナーと共有するにはファイルを書き出してください。相手は自分のアプリに取り込みます。</translation>
    </message>
    <message>
        <source>Your books will be replaced with this backup. You can undo it in Activity.</source>
        <translation>帳簿がこのバックアップに置き換わります。アクティビティで取り消せます。</translation>
    </message>
    <message>
        <source>%@ Setup files</source>
        <translation>%@ 設定ファイル</translation>
    </message>
    <message>
        <source>%@ asked you something</source>
        <translation>%@ から質問があります</translation>
    </message>
    <message>
        <source>%@ connected · setup changes wait for your approval</source>
        <translation>%@ が接続済み · 設定の変更はあなたの承認を待ちます</translation>
    </message>
    <message>
        <source>%@ is set up. %@ did most of it; you approved it.</source>
        <translation>%@ の設定が完了しました。ほとんどは %@ が行い、あなたが承認しました。</translation>
    </message>
    <message>
        <source>%@ is set up. Everything from here is ordinary bookkeeping.</source>
        <translation>%@ の設定が完了しました。ここからは通常の記帳です。</translation>
    </message>
    <message>
        <source>%@ is working on your books</source>
        <translation>%@ が帳簿を設定しています</translation>
    </message>
    <message>
        <source>%@ may be waiting for your answer</source>
        <translation>%@ があなたの返答を待っているかもしれません</translation>
    </message>
    <message>
        <source>%@, books start %@</source>
        <translation>%@、帳簿開始日 %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts · optional review: rename, add or archive any to match your business.</source>
        <translation>
            <numerusform>%ld 件の勘定科目 · 任意の確認：事業に合わせて名前の変更、追加、アーカイブができます。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 · It reads</source>
        <translation>1 · 読む</translation>
    </message>
    <message>
        <source>2 · It asks</source>
        <translation>2 · 質問する</translation>
    </message>
    <message>
        <source>3 · You approve</source>
        <translation>3 · あなたが承認</translation>
    </message>
    <message>
        <source>A new business: nothing to bring over. The first entry is the first day.</source>
        <translation>新しい事業：引き継ぐものはありません。最初の仕訳が初日です。</translation>
    </message>
    <message>
        <source>Add business details</source>
        <translation>事業者情報を追加</translation>
    </message>
    <message>
        <source>Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often.</source>
        <translation>定期的な項目を追加してください：家賃、給与、サブスクリプション、顧問料。何がどのくらいの頻度で繰り返すか聞いてください。</translation>
    </message>
    <message>
        <source>Add recurring item</source>
        <translation>定期項目を追加</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>あと少しです</translation>
    </message>
    <message>
        <source>Answer in the chat and it carries on.</source>
        <translation>チャットで答えると作業を続けます。</translation>
    </message>
    <message>
        <source>Ask %@</source>
        <translation>%@ に頼む</translation>
    </message>
    <message>
        <source>Ask %@ to finish it</source>
        <translation>%@ に仕上げてもらう</translation>
    </message>
    <message>
        <source>Ask me about anything you can’t tell from them, then send everything in one propose_setup: accounts, opening balances, contacts, tax codes and business details.</source>
        <translation>そこから分からないことは私に聞いてから、すべてを 1 回の propose_setup で送ってください：勘定科目、期首残高、取引先、税コード、事業者情報。</translation>
    </message>
    <message>
        <source>Ask me for my last balance sheet, bank statements or old chart of accounts.</source>
        <translation>最新の貸借対照表、銀行明細、または以前の勘定科目表を私に求めてください。</translation>
    </message>
    <message>
        <source>Balances, accounts, contacts and tax from your files.</source>
        <translation>ファイルから残高、勘定科目、取引先、税金を読み取ります。</translation>
    </message>
    <message>
        <source>Bank and card accounts</source>
        <translation>銀行口座とカード</translation>
    </message>
    <message>
        <source>By %@ [month]</source>
        <translation>%@まで</translation>
    </message>
    <message>
        <source>By %@</source>
        <translation>%@ が実施</translation>
    </message>
    <message>
        <source>CSV, Excel or PDF from your bank</source>
        <translation>銀行の CSV、Excel、PDF</translation>
    </message>
    <message>
        <source>Call get_setup first.</source>
        <translation>まず get_setup を呼び出してください。</translation>
    </message>
    <message>
        <source>Cash, revenue or runway</source>
        <translation>現預金、売上、ランウェイ</translation>
    </message>
    <message>
        <source>Check what’s left</source>
        <translation>残りを確認</translation>
    </message>
    <message>
        <source>Checked against the books before it reached you</source>
        <translation>届く前に帳簿と照合済み</translation>
    </message>
    <message>
        <source>Choose files…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose the files your agent should read: balance sheet, statements, chart of accounts</source>
        <translation>エージェントに読ませるファイルを選んでください：貸借対照表、明細、勘定科目表</translation>
    </message>
    <message>
        <source>Command and arguments (stdio):</source>
        <translation>コマンドと引数（stdio）：</translation>
    </message>
    <message>
        <source>Connect your agent</source>
        <translation>エージェントを接続</translation>
    </message>
    <message>
        <source>Connect your agent once, hand it your old balance sheet, bank statements or chart of accounts, and it does the rest. It asks you when something needs your say, and you approve what it changes.</source>
        <translation>エージェントを一度接続し、以前の貸借対照表、銀行明細、勘定科目表を渡せば、あとはお任せです。判断が必要なときは質問し、変更はあなたが承認します。</translation>
    </message>
    <message>
        <source>Copied: paste it in %@</source>
        <translation>コピーしました：%@ に貼り付けてください</translation>
    </message>
    <message>
        <source>Copy for %@</source>
        <translation>%@ 用にコピー</translation>
    </message>
    <message>
        <source>Couldn’t add the files</source>
        <translation>ファイルを追加できませんでした</translation>
    </message>
    <message>
        <source>Drop files here, or choose them</source>
        <translation>ここにファイルをドロップ、または選択</translation>
    </message>
    <message>
        <source>Drop last year’s balance sheet, bank statements, an old chart of accounts or a client list. Your agent reads them, asks you about anything it can’t tell, and sends the whole setup for you to approve.</source>
        <translation>昨年の貸借対照表、銀行明細、以前の勘定科目表、顧客リストをドロップしてください。エージェントが読み取り、分からないことは質問し、設定一式を承認用に送ります。</translation>
    </message>
    <message>
        <source>Enter opening balances</source>
        <translation>期首残高を入力</translation>
    </message>
    <message>
        <source>Every transaction since the business began is in the books.</source>
        <translation>事業開始以降のすべての取引が帳簿にあります。</translation>
    </message>
    <message numerus="yes">
        <source>Every transaction since the business began is in the books: %ld entries from %@.</source>
        <translation>
            <numerusform>事業開始以降のすべての取引が帳簿にあります：%ld 件の仕訳（%@ から）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel, PDF, CSV or images · copied to “%@” next to your books</source>
        <translation>Excel、PDF、CSV、画像 · 帳簿の隣の「%@」にコピーされます</translation>
    </message>
    <message>
        <source>Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know.</source>
        <translation>事業者情報を入力してください：正式名称、住所、税番号。分からないことは私に聞いてください。</translation>
    </message>
    <message>
        <source>Full history brought in</source>
        <translation>全履歴を取り込み済み</translation>
    </message>
    <message>
        <source>Go straight to the checklist</source>
        <translation>チェックリストへ直接進む</translation>
    </message>
    <message>
        <source>Go to Overview</source>
        <translation>概要へ</translation>
    </message>
    <message>
        <source>Hand it your files</source>
        <translation>ファイルを渡す</translation>
    </message>
    <message>
        <source>Hand your agent what you have</source>
        <translation>手元の資料をエージェントに渡しましょう</translation>
    </message>
    <message>
        <source>Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my last balance sheet, then send them in propose_setup.</source>
        <translation>%@ 時点の期首残高の入力を手伝ってください。銀行、カード、借入それぞれの残高を聞くか、最新の貸借対照表を読んで、propose_setup で送ってください。</translation>
    </message>
    <message>
        <source>How your books begin: pick the one that’s true for you.</source>
        <translation>帳簿の始まり方：当てはまるものを選んでください。</translation>
    </message>
    <message>
        <source>It works in the chat on the right. Answer its questions there; this page shows what’s done. Nothing changes until you approve.</source>
        <translation>右側のチャットで作業します。質問にはそこで答えてください。このページには完了したことが表示されます。承認するまで何も変わりません。</translation>
    </message>
    <message>
        <source>Items: %ld</source>
        <translation>項目：%ld</translation>
    </message>
    <message>
        <source>Its progress shows here as it works.</source>
        <translation>作業の進み具合がここに表示されます。</translation>
    </message>
    <message>
        <source>Last heard from %@ %@</source>
        <translation>%@ からの最終連絡：%@</translation>
    </message>
    <message>
        <source>Left out: %@ (moved or deleted).</source>
        <translation>除外：%@（移動または削除済み）。</translation>
    </message>
    <message>
        <source>Let your AI agent set up your books</source>
        <translation>AI エージェントに帳簿を設定させましょう</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>場所を指定…</translation>
    </message>
    <message>
        <source>Logo, legal name, address and tax ID. Shown on every invoice and report.</source>
        <translation>ロゴ、正式名称、住所、税番号。すべての請求書とレポートに表示されます。</translation>
    </message>
    <message>
        <source>Look it over, then apply it, or discard it and ask for another.</source>
        <translation>確認して適用するか、破棄して別の提案を依頼してください。</translation>
    </message>
    <message>
        <source>Look it over, then apply it. If it isn’t right, discard it and ask your agent for another.</source>
        <translation>確認してから適用してください。正しくなければ破棄して、エージェントに別の提案を依頼しましょう。</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>確認済みにする</translation>
    </message>
    <message>
        <source>Moved or deleted</source>
        <translation>移動または削除済み</translation>
    </message>
    <message>
        <source>No agent installed, or rather do it yourself?</source>
        <translation>エージェントがない、または自分で設定したいですか？</translation>
    </message>
    <message>
        <source>No tax to collect</source>
        <translation>徴収する税金はありません</translation>
    </message>
    <message>
        <source>Not heard from yet</source>
        <translation>まだ連絡がありません</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>不要</translation>
    </message>
    <message>
        <source>Not needed · %@</source>
        <translation>不要 · %@</translation>
    </message>
    <message>
        <source>Not ready yet?</source>
        <translation>まだ準備ができていませんか？</translation>
    </message>
    <message>
        <source>Nothing new for a minute. Check its window; it may have asked you something.</source>
        <translation>1 分間更新がありません。エージェントのウィンドウを確認してください。質問しているかもしれません。</translation>
    </message>
    <message>
        <source>One setup to review before anything changes.</source>
        <translation>何かが変わる前に、設定を一度確認します。</translation>
    </message>
    <message>
        <source>Only what it can’t tell, in its own chat.</source>
        <translation>分からないことだけを、エージェント自身のチャットで。</translation>
    </message>
    <message>
        <source>Open chart of accounts</source>
        <translation>勘定科目表を開く</translation>
    </message>
    <message>
        <source>Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks itself.</source>
        <translation>アプリを開いて挨拶してください。接続すると Kelvo が許可を求め、この手順は自動的に完了します。</translation>
    </message>
    <message>
        <source>Opening balances on %@</source>
        <translation>%@ 時点の期首残高</translation>
    </message>
    <message>
        <source>Opening balances on a date</source>
        <translation>特定日の期首残高</translation>
    </message>
    <message>
        <source>Or ask your agent to</source>
        <translation>またはエージェントに依頼</translation>
    </message>
    <message>
        <source>Paste this in a terminal once:</source>
        <translation>ターミナルに一度貼り付けてください：</translation>
    </message>
    <message>
        <source>Post short progress lines and mark steps that don’t apply with update_setup.</source>
        <translation>短い進捗を投稿し、当てはまらない手順は update_setup で印を付けてください。</translation>
    </message>
    <message>
        <source>Put back on the list</source>
        <translation>リストに戻す</translation>
    </message>
    <message>
        <source>Read %@ in %@.</source>
        <translation>%@（%@ 内）を読んでください。</translation>
    </message>
    <message numerus="yes">
        <source>Read the %ld files in %@: %@.</source>
        <translation>
            <numerusform>%ld 個のファイル（%@ 内）を読んでください：%@。</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring items</source>
        <translation>定期項目</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Rent, payroll, subscriptions and retainers. They fill your calendar and forecast, and become drafts when due.</source>
        <translation>家賃、給与、サブスクリプション、顧問料。カレンダーと予測に反映され、期日になると下書きになります。</translation>
    </message>
    <message>
        <source>Reply →</source>
        <translation>返信 →</translation>
    </message>
    <message>
        <source>Review and apply…</source>
        <translation>確認して適用…</translation>
    </message>
    <message>
        <source>Sales tax, VAT or withholding rates you use. Your agent can suggest them for your country.</source>
        <translation>使用する売上税、付加価値税、源泉徴収の税率。エージェントが国に合わせて提案できます。</translation>
    </message>
    <message>
        <source>Send in the built-in chat</source>
        <translation>内蔵チャットで送信</translation>
    </message>
    <message>
        <source>Send your first invoice</source>
        <translation>最初の請求書を送る</translation>
    </message>
    <message>
        <source>Set up by hand</source>
        <translation>手動で設定</translation>
    </message>
    <message>
        <source>Set up my Kelvo books “%@” (%@).</source>
        <translation>Kelvo の帳簿「%@」（%@）を設定してください。</translation>
    </message>
    <message>
        <source>Set your first goal</source>
        <translation>最初の目標を設定</translation>
    </message>
    <message>
        <source>Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:</source>
        <translation>設定 → 開発者 → 構成を編集 で「mcpServers」にこれを追加し、Claude を再起動してください：</translation>
    </message>
    <message>
        <source>Skip for now · this stays on Overview until it’s done</source>
        <translation>今はスキップ · 完了するまで概要に表示されます</translation>
    </message>
    <message>
        <source>Start in the chat</source>
        <translation>チャットで開始</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Start over?</source>
        <translation>最初からやり直しますか？</translation>
    </message>
    <message>
        <source>Starting from zero</source>
        <translation>ゼロから開始</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>開始時点</translation>
    </message>
    <message>
        <source>Stuck on one?</source>
        <translation>行き詰まっていますか？</translation>
    </message>
    <message>
        <source>Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m in first, then list each code with its rate for me to confirm.</source>
        <translation>私のような事業に必要な売上税、付加価値税、源泉徴収の税コードを提案してください。まず私の国を聞いてから、各コードと税率を一覧にして確認させてください。</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>おすすめ</translation>
    </message>
    <message>
        <source>The built-in chat is ready · setup changes wait for your approval</source>
        <translation>内蔵チャットの準備ができました · 設定の変更はあなたの承認を待ちます</translation>
    </message>
    <message>
        <source>The setup run stops and its progress here is cleared. Your files stay, and you go back to handing them over.</source>
        <translation>設定の実行が止まり、ここでの進捗は消去されます。ファイルは残り、ファイルを渡す手順に戻ります。</translation>
    </message>
    <message>
        <source>These are right</source>
        <translation>これで正しい</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in, whoever does them; mark anything that doesn’t apply to you as not needed.</source>
        <translation>誰が行っても、帳簿が埋まるにつれて自動的にチェックされます。当てはまらないものは不要にしてください。</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in; mark anything that doesn’t apply to you as not needed.</source>
        <translation>帳簿が埋まるにつれて自動的にチェックされます。当てはまらないものは不要にしてください。</translation>
    </message>
    <message>
        <source>This is right</source>
        <translation>これで正しい</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>Use another agent</source>
        <translation>別のエージェントを使う</translation>
    </message>
    <message>
        <source>Use the built-in chat</source>
        <translation>内蔵チャットを使う</translation>
    </message>
    <message>
        <source>Waiting for %@ to start</source>
        <translation>%@ の開始を待っています</translation>
    </message>
    <message>
        <source>Waiting for %@…</source>
        <translation>%@ を待っています…</translation>
    </message>
    <message>
        <source>Welcome to %@’s books</source>
        <translation>%@ の帳簿へようこそ</translation>
    </message>
    <message>
        <source>What each account held the day before the books start. For books moving over from another system or a spreadsheet.</source>
        <translation>帳簿開始の前日に各勘定にあった金額。別のシステムや表計算から移行する帳簿向けです。</translation>
    </message>
    <message>
        <source>What the chat will ask your agent</source>
        <translation>チャットがエージェントに伝える内容</translation>
    </message>
    <message>
        <source>What to tell %@</source>
        <translation>%@ に伝える内容</translation>
    </message>
    <message>
        <source>What your books still need</source>
        <translation>帳簿にまだ必要なこと</translation>
    </message>
    <message>
        <source>When it needs something only you know, it asks in its own window: answer there and it carries on. Nothing changes here until you approve.</source>
        <translation>あなたしか知らないことが必要なときは、エージェント自身のウィンドウで質問します。そこで答えると作業を続けます。承認するまでここでは何も変わりません。</translation>
    </message>
    <message>
        <source>Where is %@ now?</source>
        <translation>%@ は今どこにありますか？</translation>
    </message>
    <message>
        <source>Which AI app do you use?</source>
        <translation>どの AI アプリを使っていますか？</translation>
    </message>
    <message>
        <source>With your %@ sign-in</source>
        <translation>%@ のサインインで</translation>
    </message>
    <message>
        <source>You can leave this screen: the bell tells you when the setup is ready to review.</source>
        <translation>この画面を離れても大丈夫です。設定の確認準備ができるとベルでお知らせします。</translation>
    </message>
    <message>
        <source>Your bank, cash and card accounts. Rename the starter ones or add more; one account can hold several currencies.</source>
        <translation>銀行、現金、カードの口座。初期の口座の名前を変えたり追加したりできます。1 つの口座で複数の通貨を扱えます。</translation>
    </message>
    <message>
        <source>Your books are ready</source>
        <translation>帳簿の準備ができました</translation>
    </message>
    <message>
        <source>Your setup is ready to review</source>
        <translation>設定の確認準備ができました</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>your agent</source>
        <translation>エージェント</translation>
    </message>
    <message>
        <source>Other MCP app</source>
        <translation>その他の MCP アプリ</translation>
    </message>
    <message>
        <source>AI agents read these pages too</source>
        <translation>AIエージェントもこれらのページを読みます</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>すべてのトピック</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>サポートにメール</translation>
    </message>
    <message>
        <source>Questions, or something not working? Write to %@ and we’ll answer within a day.</source>
        <translation>ご質問や不具合は %@ までお送りください。1日以内にお返事します。</translation>
    </message>
    <message>
        <source>Read the agents’ guide</source>
        <translation>エージェント向けガイドを読む</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>関連</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>ヘルプを検索</translation>
    </message>
    <message>
        <source>Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need.</source>
        <translation>Kelvo の各部分の短いガイドです。各画面のタイトル横の「？」で必要なガイドが開きます。</translation>
    </message>
    <message>
        <source>Through the get_help tool, so they follow the same rules you do.</source>
        <translation>get_help ツールを通して読むので、あなたと同じルールに従います。</translation>
    </message>
    <message>
        <source>%@ have no entries, so they’re left blank rather than drawn as %@.</source>
        <translation>%@ には仕訳がないため、%@ として描かずに空白のままにしています。</translation>
    </message>
    <message>
        <source>%@ mo if revenue stopped</source>
        <translation>売上が止まれば %@ か月</translation>
    </message>
    <message>
        <source>%@ of %@ · Planner</source>
        <translation>%@ / %@ · プランナー</translation>
    </message>
    <message>
        <source>%@ on cost</source>
        <translation>原価比 %@</translation>
    </message>
    <message>
        <source>%@ pts vs prior %ld mo</source>
        <translation>%@ pt（前 %ld か月比）</translation>
    </message>
    <message>
        <source>%@ to %@</source>
        <translation>%@〜%@</translation>
    </message>
    <message>
        <source>%@ vs prior %ld mo</source>
        <translation>%@（前 %ld か月比）</translation>
    </message>
    <message>
        <source>%@ · booked revenue</source>
        <translation>%@ · 計上済み売上</translation>
    </message>
    <message>
        <source>%@, billed in %@</source>
        <translation>%@、%@ に請求</translation>
    </message>
    <message numerus="yes">
        <source>%ld mo</source>
        <translation>
            <numerusform>%ld か月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months of books</source>
        <translation>
            <numerusform>帳簿 %ld か月分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items</source>
        <translation>
            <numerusform>%ld 件の定期項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld smaller changes</source>
        <translation>
            <numerusform>ほか %ld 件の小さな変化</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month of books</source>
        <translation>帳簿 1 か月分</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>12-month figures fill in as you book</source>
        <translation>12 か月の数字は記帳に合わせて埋まります</translation>
    </message>
    <message>
        <source>24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.</source>
        <translation>24 か月では棒を四半期ごとにまとめて読みやすくしています。四半期をクリックするとその月を開き、ポインタを合わせると数字が出ます。</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>3 か月平均</translation>
    </message>
    <message numerus="yes">
        <source>Across %ld bank accounts</source>
        <translation>
            <numerusform>%ld 件の銀行口座の合計</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a bank account</source>
        <translation>銀行口座を追加</translation>
    </message>
    <message>
        <source>Add a recurring item</source>
        <translation>定期項目を追加</translation>
    </message>
    <message>
        <source>Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.</source>
        <translation>定期の顧問契約やサブスクリプションを「定期」に追加すると、この欄に月次定期収益とそれで賄えるコストの割合が表示されます。</translation>
    </message>
    <message>
        <source>All one-off</source>
        <translation>すべて単発</translation>
    </message>
    <message>
        <source>All recurring</source>
        <translation>すべて定期</translation>
    </message>
    <message>
        <source>Analytics fills in as you book</source>
        <translation>分析は記帳に合わせて埋まります</translation>
    </message>
    <message>
        <source>Ask AI why net income moved</source>
        <translation>純利益が動いた理由を AI に聞く</translation>
    </message>
    <message>
        <source>At the 3-month average</source>
        <translation>3 か月平均のペースで</translation>
    </message>
    <message>
        <source>Back to %@</source>
        <translation>%@ に戻る</translation>
    </message>
    <message>
        <source>Book income and expenses</source>
        <translation>収益と費用を記帳</translation>
    </message>
    <message>
        <source>Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.</source>
        <translation>計上済み売上を定期項目とそれ以外に分けています。月をクリックすると開き、ポインタを合わせると数字が出ます。</translation>
    </message>
    <message>
        <source>Books start %@</source>
        <translation>帳簿の開始：%@</translation>
    </message>
    <message>
        <source>Cash &amp; burn</source>
        <translation>現預金とバーンレート</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Cash in − cash out</source>
        <translation>入金 − 出金</translation>
    </message>
    <message>
        <source>Cash in − cash out, %@</source>
        <translation>入金 − 出金、%@</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>出金</translation>
    </message>
    <message>
        <source>Cash · %@</source>
        <translation>現預金 · %@</translation>
    </message>
    <message>
        <source>Cash ÷ %@ monthly spend</source>
        <translation>現預金 ÷ 月間支出 %@</translation>
    </message>
    <message>
        <source>Cash, net cash flow, burn and runway</source>
        <translation>現預金、純キャッシュフロー、バーンレート、ランウェイ</translation>
    </message>
    <message>
        <source>Click to open %@</source>
        <translation>クリックで %@ を開く</translation>
    </message>
    <message>
        <source>Clients · %@</source>
        <translation>顧客 · %@</translation>
    </message>
    <message>
        <source>Comparisons start with your second month, %@. Until then this card shows %@ on its own.</source>
        <translation>比較は 2 か月目の %@ から始まります。それまでこのカードは %@ だけを表示します。</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>コスト</translation>
    </message>
    <message>
        <source>Dividends and interest · %@</source>
        <translation>配当と利息 · %@</translation>
    </message>
    <message>
        <source>Each line opens the transactions behind it.</source>
        <translation>各行をクリックすると、その元になった取引を開きます。</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>その他すべて</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.</source>
        <translation>%@ から %@ にかけて純利益を動かした要因を説明してください。どの勘定と取引先が変わり、なぜそうなったのか。</translation>
    </message>
    <message>
        <source>First month of books</source>
        <translation>帳簿の最初の月</translation>
    </message>
    <message>
        <source>Higher than %@</source>
        <translation>%@ より増加</translation>
    </message>
    <message>
        <source>If revenue stopped</source>
        <translation>売上が止まった場合</translation>
    </message>
    <message>
        <source>In 1 bank account</source>
        <translation>1 件の銀行口座</translation>
    </message>
    <message>
        <source>Kept out of every figure on this page: they measure the business itself.</source>
        <translation>このページの他の数字には含めません。他の数字は事業そのものを測るためです。</translation>
    </message>
    <message>
        <source>Less than %@</source>
        <translation>%@ より減少</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Lower than %@</source>
        <translation>%@ より減少</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>利益率</translation>
    </message>
    <message>
        <source>More than %@</source>
        <translation>%@ より増加</translation>
    </message>
    <message>
        <source>Net cash flow by month</source>
        <translation>月別の純キャッシュフロー</translation>
    </message>
    <message>
        <source>Net cash flow · %@</source>
        <translation>純キャッシュフロー · %@</translation>
    </message>
    <message>
        <source>Net income · %@</source>
        <translation>純利益 · %@</translation>
    </message>
    <message>
        <source>New cost</source>
        <translation>新しいコスト</translation>
    </message>
    <message>
        <source>No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in</source>
        <translation>売上原価が記帳されていないため、粗利益率は 100% になります。売上原価にする勘定は次で設定します：</translation>
    </message>
    <message numerus="yes">
        <source>No full %ld months before to compare</source>
        <translation>
            <numerusform>比較できる前の %ld か月がありません</numerusform>
        </translation>
    </message>
    <message>
        <source>No operating costs in %@ or %@.</source>
        <translation>%@ と %@ に営業費用はありません。</translation>
    </message>
    <message>
        <source>No recurring income yet</source>
        <translation>定期収益はまだありません</translation>
    </message>
    <message>
        <source>No retainers or subscriptions</source>
        <translation>顧問契約やサブスクリプションなし</translation>
    </message>
    <message>
        <source>No revenue in these months.</source>
        <translation>この期間に売上はありません。</translation>
    </message>
    <message>
        <source>No revenue yet</source>
        <translation>売上はまだありません</translation>
    </message>
    <message>
        <source>No spending yet</source>
        <translation>支出はまだありません</translation>
    </message>
    <message>
        <source>None in %@</source>
        <translation>%@ はなし</translation>
    </message>
    <message>
        <source>None in the last %@</source>
        <translation>直近の%@ではなし</translation>
    </message>
    <message>
        <source>Not burning</source>
        <translation>減っていません</translation>
    </message>
    <message>
        <source>Nothing changed net income from %@.</source>
        <translation>%@ から純利益を動かしたものはありません。</translation>
    </message>
    <message>
        <source>Nothing is booked in %@ yet. Each part of this page starts from something you add:</source>
        <translation>%@ にはまだ何も記帳されていません。このページの各部分は、追加したものから始まります：</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>単発</translation>
    </message>
    <message>
        <source>One-off %@</source>
        <translation>単発 %@</translation>
    </message>
    <message>
        <source>One-off revenue</source>
        <translation>単発の売上</translation>
    </message>
    <message>
        <source>Only months with books are drawn. Click %@ to open it.</source>
        <translation>帳簿のある月だけを描いています。%@ をクリックすると開きます。</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>予算超過</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>利益</translation>
    </message>
    <message>
        <source>Profit by month</source>
        <translation>月別の利益</translation>
    </message>
    <message>
        <source>Profit by quarter</source>
        <translation>四半期別の利益</translation>
    </message>
    <message>
        <source>Profit · %@</source>
        <translation>利益 · %@</translation>
    </message>
    <message>
        <source>Realized · %@</source>
        <translation>実現 · %@</translation>
    </message>
    <message>
        <source>Recurring revenue</source>
        <translation>定期収益</translation>
    </message>
    <message>
        <source>Recurring share of revenue · %@</source>
        <translation>売上の定期比率 · %@</translation>
    </message>
    <message>
        <source>Recurring · MRR %@</source>
        <translation>定期 · %@時点の月額</translation>
    </message>
    <message>
        <source>Recurring · none</source>
        <translation>定期 · なし</translation>
    </message>
    <message>
        <source>Revenue less every cost</source>
        <translation>売上からすべてのコストを引いた額</translation>
    </message>
    <message>
        <source>Revenue · %@</source>
        <translation>売上 · %@</translation>
    </message>
    <message>
        <source>Revenue, profit and costs by month</source>
        <translation>月別の売上・利益・コスト</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Splits revenue into recurring and one-off</source>
        <translation>売上を定期と単発に分けます</translation>
    </message>
    <message>
        <source>The months every card covers</source>
        <translation>各カードの対象月数</translation>
    </message>
    <message>
        <source>Top sources · share of %@ revenue</source>
        <translation>主な売上源 · %@ の売上に占める割合</translation>
    </message>
    <message>
        <source>Unrealized gain</source>
        <translation>評価損益</translation>
    </message>
    <message>
        <source>Value · prices %@</source>
        <translation>評価額 · %@ 時点の価格</translation>
    </message>
    <message>
        <source>What moved</source>
        <translation>変動要因</translation>
    </message>
    <message>
        <source>by quarter</source>
        <translation>四半期別</translation>
    </message>
    <message>
        <source>ended %@</source>
        <translation>%@ に終了</translation>
    </message>
    <message>
        <source>excludes cost of revenue</source>
        <translation>売上原価を除く</translation>
    </message>
    <message>
        <source>from %@</source>
        <translation>%@ から</translation>
    </message>
    <message>
        <source>from Analytics · Operating cost</source>
        <translation>分析 · 営業費用から</translation>
    </message>
    <message>
        <source>from Analytics · What moved</source>
        <translation>分析 · 変動要因から</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>%@ against %@.</source>
        <translation>%@（基準 %@）。</translation>
    </message>
    <message>
        <source>%@ behind the line.</source>
        <translation>ラインより %@ 遅れています。</translation>
    </message>
    <message>
        <source>%@ mo</source>
        <translation>%@ か月</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>現在 %@</translation>
    </message>
    <message>
        <source>%@ of %@ · %@</source>
        <translation>%@ / %@ · %@</translation>
    </message>
    <message>
        <source>%@ over</source>
        <translation>%@ 超過</translation>
    </message>
    <message>
        <source>%@ pts</source>
        <translation>%@ pt</translation>
    </message>
    <message>
        <source>%@ short</source>
        <translation>%@ 不足</translation>
    </message>
    <message>
        <source>%@ there</source>
        <translation>%@ 達成</translation>
    </message>
    <message>
        <source>%@ · met</source>
        <translation>%@ · 達成</translation>
    </message>
    <message>
        <source>%@/mo</source>
        <translation>%@/月</translation>
    </message>
    <message>
        <source>%@: all reached. Set the next one to keep the momentum.</source>
        <translation>%@：すべて達成しました。勢いを保つために次の目標を設定しましょう。</translation>
    </message>
    <message>
        <source>%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.</source>
        <translation>%1$@ の数値は %2$@ です。%4$@ までに %3$@ に届くには、毎月約 %5$@ 伸ばす必要があります。</translation>
    </message>
    <message>
        <source>%ld behind</source>
        <translation>%ld 件遅れ</translation>
    </message>
    <message>
        <source>%ld breached</source>
        <translation>%ld 件逸脱</translation>
    </message>
    <message>
        <source>%ld healthy</source>
        <translation>%ld 件良好</translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are overdue: %@ of %@ owed to you.</source>
        <translation>
            <numerusform>%1$ld 件の請求書が期限超過です：未回収 %3$@ のうち %2$@。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, %@</source>
        <translation>
            <numerusform>請求書 %ld 件、%@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld on pace</source>
        <translation>%ld 件順調</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1 invoice, %@</source>
        <translation>請求書 1 件、%@</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>6-month average</source>
        <translation>6か月平均</translation>
    </message>
    <message>
        <source>A line you don’t want to cross</source>
        <translation>越えたくないライン</translation>
    </message>
    <message>
        <source>A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.</source>
        <translation>目標は期日までに達成したい数値です（例：6月までに月次定期収益 %@）。ガードレールは越えたくないラインです（例：現預金で6か月分の費用をまかなう）。Kelvo は毎日、帳簿と照らし合わせて両方を確認します。</translation>
    </message>
    <message>
        <source>Above by</source>
        <translation>超過分</translation>
    </message>
    <message>
        <source>Above the minimum: %@ against %@. Kelvo checks it every day.</source>
        <translation>最低ラインを上回っています：%@（基準 %@）。Kelvo が毎日確認します。</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>達成済み</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>実績</translation>
    </message>
    <message>
        <source>Actual vs required</source>
        <translation>実績と必要値</translation>
    </message>
    <message>
        <source>Add a limit to save.</source>
        <translation>保存するには上限を入力してください。</translation>
    </message>
    <message>
        <source>Add an amount to save.</source>
        <translation>保存するには金額を入力してください。</translation>
    </message>
    <message>
        <source>Aging report</source>
        <translation>債権債務年齢表</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>先行</translation>
    </message>
    <message>
        <source>Ahead by %@.</source>
        <translation>%@ 先行しています。</translation>
    </message>
    <message>
        <source>Alerts on Overview</source>
        <translation>概要のアラート</translation>
    </message>
    <message>
        <source>All %ld met</source>
        <translation>%ld 件すべて達成</translation>
    </message>
    <message>
        <source>Archive instead</source>
        <translation>代わりにアーカイブ</translation>
    </message>
    <message>
        <source>Archived “%@”</source>
        <translation>「%@」をアーカイブしました</translation>
    </message>
    <message>
        <source>Archived: not checked and no alerts until you restore it. Its history is kept.</source>
        <translation>アーカイブ済み：復元するまで確認もアラートも行いません。履歴は保持されます。</translation>
    </message>
    <message>
        <source>Ask AI why</source>
        <translation>AI に理由を聞く</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, after the deadline.</source>
        <translation>月 %1$@ のペースでは %3$@ に %2$@ に達し、期限に間に合いません。</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, on time.</source>
        <translation>月 %1$@ のペースで %3$@ に %2$@ に達し、期限に間に合います。</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>以上</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>以下</translation>
    </message>
    <message>
        <source>At this pace it won’t reach %@ by %@; it needs about %@ a month.</source>
        <translation>このペースでは %2$@ までに %1$@ に届きません。月に約 %3$@ 必要です。</translation>
    </message>
    <message>
        <source>Average days to pay</source>
        <translation>平均支払日数</translation>
    </message>
    <message>
        <source>Below by</source>
        <translation>下回り分</translation>
    </message>
    <message>
        <source>Below the minimum since %@.</source>
        <translation>%@ から最低ラインを下回っています。</translation>
    </message>
    <message>
        <source>Below the minimum.</source>
        <translation>最低ラインを下回っています。</translation>
    </message>
    <message>
        <source>By</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Cash flow report</source>
        <translation>キャッシュフロー計算書</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>確認頻度</translation>
    </message>
    <message>
        <source>Checked against your books · %@</source>
        <translation>帳簿で確認済み · %@</translation>
    </message>
    <message>
        <source>Collecting %@ alone brings it back under %@.</source>
        <translation>%1$@ を回収するだけで %2$@ 未満に戻ります。</translation>
    </message>
    <message>
        <source>Couldn’t archive</source>
        <translation>アーカイブできませんでした</translation>
    </message>
    <message>
        <source>Create goal</source>
        <translation>目標を作成</translation>
    </message>
    <message>
        <source>Delete goal…</source>
        <translation>目標を削除…</translation>
    </message>
    <message>
        <source>Due %@ · a payment term is late</source>
        <translation>期日 %@ · 支払期日を過ぎた分割分があります</translation>
    </message>
    <message>
        <source>Edit goal</source>
        <translation>目標を編集</translation>
    </message>
    <message>
        <source>Equity (book value)</source>
        <translation>純資産（簿価）</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Every target is met</source>
        <translation>すべての目標を達成しました</translation>
    </message>
    <message>
        <source>Everything owed to you</source>
        <translation>未回収の合計</translation>
    </message>
    <message>
        <source>Expected today %@</source>
        <translation>今日の見込み %@</translation>
    </message>
    <message>
        <source>Fill the bar from</source>
        <translation>バーの起点</translation>
    </message>
    <message>
        <source>From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.</source>
        <translation>%1$@ からだと今日の達成度は %2$@ です。今日の値からにすると、バーは空の状態から始まり、新たな伸びだけを数えます。</translation>
    </message>
    <message>
        <source>From today’s value the bar starts empty and counts only new growth.</source>
        <translation>今日の値からにすると、バーは空の状態から始まり、新たな伸びだけを数えます。</translation>
    </message>
    <message>
        <source>Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.</source>
        <translation>アーカイブした目標はここに表示されます。アーカイブ中は確認されず、いつでも復元できます。</translation>
    </message>
    <message>
        <source>Gross margin</source>
        <translation>粗利益率</translation>
    </message>
    <message>
        <source>Guardrail</source>
        <translation>ガードレール</translation>
    </message>
    <message>
        <source>Guardrail · archived</source>
        <translation>ガードレール · アーカイブ済み</translation>
    </message>
    <message>
        <source>Guardrail · you’re at %@</source>
        <translation>ガードレール · 現在 %@</translation>
    </message>
    <message>
        <source>Guardrails</source>
        <translation>ガードレール</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>余裕</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健全性</translation>
    </message>
    <message>
        <source>Hidden from Active and Overview · no alerts · history kept</source>
        <translation>進行中と概要には非表示 · アラートなし · 履歴は保持</translation>
    </message>
    <message>
        <source>Holdings at their latest prices</source>
        <translation>最新価格での保有資産</translation>
    </message>
    <message>
        <source>Investment income this year</source>
        <translation>今年の投資収益</translation>
    </message>
    <message>
        <source>Investments value</source>
        <translation>投資評価額</translation>
    </message>
    <message>
        <source>It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.</source>
        <translation>目標と概要から消えます。アクティビティから元に戻せます。または、代わりにアーカイブして目立たないようにできます。</translation>
    </message>
    <message>
        <source>Kelvo checks it against your books every day.</source>
        <translation>Kelvo が毎日、帳簿と照らし合わせて確認します。</translation>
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
        <translation>私の目標「%1$@」（%2$@：現在 %3$@、%4$@ %5$@）を見てください。なぜ「%6$@」なのか、帳簿の何がいちばん影響するかを教えてください。</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Met on</source>
        <translation>達成日</translation>
    </message>
    <message>
        <source>Met targets stay here until you archive them</source>
        <translation>達成した目標はアーカイブするまでここに残ります</translation>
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
        <translation>月次定期収益</translation>
    </message>
    <message>
        <source>Months of costs covered by cash</source>
        <translation>現預金でまかなえる費用の月数</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>推移</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>Net cash flow (3-month average)</source>
        <translation>純キャッシュフロー（3か月平均）</translation>
    </message>
    <message>
        <source>Net cash flow, 3-month average</source>
        <translation>純キャッシュフロー、3か月平均</translation>
    </message>
    <message>
        <source>Net income this month</source>
        <translation>今月の純利益</translation>
    </message>
    <message>
        <source>New goal</source>
        <translation>新しい目標</translation>
    </message>
    <message>
        <source>New guardrail</source>
        <translation>新しいガードレール</translation>
    </message>
    <message>
        <source>New target</source>
        <translation>新しい数値目標</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>次の目標</translation>
    </message>
    <message>
        <source>Next: %@</source>
        <translation>次：%@</translation>
    </message>
    <message>
        <source>No trend yet</source>
        <translation>傾向はまだありません</translation>
    </message>
    <message>
        <source>Not by %@</source>
        <translation>%@ までには無理</translation>
    </message>
    <message>
        <source>Not checked while archived</source>
        <translation>アーカイブ中は確認しません</translation>
    </message>
    <message>
        <source>Now %@</source>
        <translation>現在 %@</translation>
    </message>
    <message>
        <source>One invoice is overdue: %@ of %@ owed to you.</source>
        <translation>期限超過の請求書が 1 件あります：未回収 %2$@ のうち %1$@。</translation>
    </message>
    <message>
        <source>Operating costs</source>
        <translation>営業費用</translation>
    </message>
    <message>
        <source>Or start from your books</source>
        <translation>または帳簿から始める</translation>
    </message>
    <message>
        <source>Over by</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>上限超過</translation>
    </message>
    <message>
        <source>Over the limit since %@.</source>
        <translation>%@ から上限を超えています。</translation>
    </message>
    <message>
        <source>Over the limit.</source>
        <translation>上限を超えています。</translation>
    </message>
    <message>
        <source>Overdue share of receivables</source>
        <translation>売掛金の期限超過割合</translation>
    </message>
    <message>
        <source>Pick an account to save.</source>
        <translation>保存するには勘定科目を選んでください。</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>予測</translation>
    </message>
    <message>
        <source>Reach a number by a date</source>
        <translation>期日までに数値を達成</translation>
    </message>
    <message>
        <source>Reached on %@. It has stayed there since.</source>
        <translation>%@ に達成しました。その後も維持しています。</translation>
    </message>
    <message>
        <source>Reached, and it has held for two years or more.</source>
        <translation>達成済みで、2年以上維持しています。</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必要値</translation>
    </message>
    <message>
        <source>Restored “%@”</source>
        <translation>「%@」を復元しました</translation>
    </message>
    <message>
        <source>Revenue this month</source>
        <translation>今月の売上</translation>
    </message>
    <message>
        <source>Revenue transactions</source>
        <translation>売上の取引</translation>
    </message>
    <message>
        <source>See achieved</source>
        <translation>達成済みを見る</translation>
    </message>
    <message numerus="yes">
        <source>Send %ld reminders</source>
        <translation>
            <numerusform>督促を %ld 件送る</numerusform>
        </translation>
    </message>
    <message>
        <source>Send a reminder</source>
        <translation>督促を送る</translation>
    </message>
    <message>
        <source>Set the next target</source>
        <translation>次の目標を設定</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Should stay</source>
        <translation>維持する範囲</translation>
    </message>
    <message>
        <source>Spending on one account…</source>
        <translation>特定の勘定科目の支出…</translation>
    </message>
    <message>
        <source>Spending this month</source>
        <translation>今月の支出</translation>
    </message>
    <message>
        <source>Starts %@</source>
        <translation>開始 %@</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Target %@</source>
        <translation>目標 %@</translation>
    </message>
    <message>
        <source>Target · archived</source>
        <translation>目標 · アーカイブ済み</translation>
    </message>
    <message>
        <source>Target · you’re at %@</source>
        <translation>目標 · 現在 %@</translation>
    </message>
    <message>
        <source>Targets you reach show up here, with the day they were met.</source>
        <translation>達成した目標は、達成日とともにここに表示されます。</translation>
    </message>
    <message>
        <source>Today’s %@</source>
        <translation>今日の %@</translation>
    </message>
    <message>
        <source>Took</source>
        <translation>所要期間</translation>
    </message>
    <message>
        <source>Try a change in Planner</source>
        <translation>プランナーで変更を試す</translation>
    </message>
    <message>
        <source>Try changes in Planner</source>
        <translation>プランナーで変更を試す</translation>
    </message>
    <message>
        <source>Unrealized gain on investments</source>
        <translation>投資の評価損益</translation>
    </message>
    <message>
        <source>What moves it</source>
        <translation>影響する要因</translation>
    </message>
    <message>
        <source>What moves it · %@</source>
        <translation>影響する要因 · %@</translation>
    </message>
    <message>
        <source>What’s overdue</source>
        <translation>期限超過のもの</translation>
    </message>
    <message>
        <source>Where it is</source>
        <translation>内訳</translation>
    </message>
    <message>
        <source>Within the limit: %@ against %@. Kelvo checks it every day.</source>
        <translation>上限内です：%@（上限 %@）。Kelvo が毎日確認します。</translation>
    </message>
    <message>
        <source>Written for you · type to rename</source>
        <translation>自動で作成 · 入力して名前を変更</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>あなたの名前</translation>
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
        <translation>以上</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>以下</translation>
    </message>
    <message>
        <source>e.g. %@ MRR by June</source>
        <translation>例：6月までに月次定期収益 %@</translation>
    </message>
    <message>
        <source>expected %@</source>
        <translation>見込み %@</translation>
    </message>
    <message>
        <source>limit %@</source>
        <translation>上限 %@</translation>
    </message>
    <message>
        <source>met %@</source>
        <translation>%@ 達成</translation>
    </message>
    <message>
        <source>minimum %@</source>
        <translation>最低 %@</translation>
    </message>
    <message>
        <source>needs %@/mo</source>
        <translation>月 %@ 必要</translation>
    </message>
    <message>
        <source>of %@ by %@</source>
        <translation>目標 %1$@（期日 %2$@）</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>今月</translation>
    </message>
    <message>
        <source> / mo</source>
        <translation> / 月</translation>
    </message>
    <message>
        <source>%@ copy</source>
        <translation>%@ のコピー</translation>
    </message>
    <message>
        <source>%@ ends</source>
        <translation>%@ が終了</translation>
    </message>
    <message>
        <source>%@ if on</source>
        <translation>オンなら %@</translation>
    </message>
    <message>
        <source>%@ in 12 mo</source>
        <translation>12か月で %@</translation>
    </message>
    <message>
        <source>%@ in 6 mo</source>
        <translation>6か月で %@</translation>
    </message>
    <message>
        <source>%@ → ongoing</source>
        <translation>%@ → 継続中</translation>
    </message>
    <message>
        <source>%@, month closed</source>
        <translation>%@、月次締め済み</translation>
    </message>
    <message>
        <source>%@, today</source>
        <translation>%@、今日</translation>
    </message>
    <message numerus="yes">
        <source>%ld budgets · %@ a month</source>
        <translation>
            <numerusform>予算 %ld 件 · 月 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld empty lines hidden · Show</source>
        <translation>
            <numerusform>空の行 %ld 件を非表示 · 表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months dip, by up to %@</source>
        <translation>
            <numerusform>%ld か月が減少、最大 %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@</source>
        <translation>
            <numerusform>上限のない費用勘定があと %ld 件：%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@ and %ld more</source>
        <translation>
            <numerusform>上限のない費用勘定があと %ld 件：%@ ほか %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld changes on</source>
        <translation>%ld / %ld 件の変更がオン</translation>
    </message>
    <message>
        <source>%ld of %ld on</source>
        <translation>%ld / %ld オン</translation>
    </message>
    <message numerus="yes">
        <source>%ld rates</source>
        <translation>
            <numerusform>レート %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>12-month view</source>
        <translation>12か月の見通し</translation>
    </message>
    <message>
        <source>A client leaves</source>
        <translation>顧客が離れる</translation>
    </message>
    <message>
        <source>A monthly cost from a start month, plus a one-time setup cost.</source>
        <translation>開始月からの毎月の費用と、一度きりの準備費用。</translation>
    </message>
    <message>
        <source>A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change.</source>
        <translation>シナリオは予測に選んだ変更を加えたものです。採用、顧客の離脱、値上げなど。帳簿は変わりません。</translation>
    </message>
    <message>
        <source>Add change</source>
        <translation>変更を追加</translation>
    </message>
    <message>
        <source>Adds %@ a month by %@.</source>
        <translation>%2$@ までに月 %1$@ 増えます。</translation>
    </message>
    <message>
        <source>Always on the chart while open</source>
        <translation>開いている間は常にグラフに表示</translation>
    </message>
    <message>
        <source>Ask AI for a scenario</source>
        <translation>AI にシナリオを頼む</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>平均期間</translation>
    </message>
    <message>
        <source>Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.</source>
        <translation>80%% でバーがオレンジに、上限を超えると赤になります。概要の「要対応」に両方が表示されます。金額は各日のレートによる %@ です。</translation>
    </message>
    <message>
        <source>Bills due</source>
        <translation>期日の支払請求書</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>予算</translation>
    </message>
    <message>
        <source>Build a planner scenario for this, with its changes: %@</source>
        <translation>これについてプランナーのシナリオを変更付きで作成してください：%@</translation>
    </message>
    <message>
        <source>Build me a planner scenario: ask me what I’m considering, then add it with its changes.</source>
        <translation>プランナーのシナリオを作ってください。検討していることを私に尋ねてから、変更付きで追加してください。</translation>
    </message>
    <message>
        <source>Built from</source>
        <translation>算出の前提</translation>
    </message>
    <message>
        <source>Cash dips to %@ in %@.</source>
        <translation>%2$@ に現預金が %1$@ まで下がります。</translation>
    </message>
    <message>
        <source>Cash ends where the forecast does.</source>
        <translation>現預金は予測と同じところで終わります。</translation>
    </message>
    <message>
        <source>Cash stays above today’s balance the whole time.</source>
        <translation>現預金は期間中ずっと今日の残高を上回ります。</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Click a dot to show that scenario on the chart. Up to 3.</source>
        <translation>点をクリックするとそのシナリオをグラフに表示します。最大 3 件。</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Compare · %ld</source>
        <translation>比較 · %ld</translation>
    </message>
    <message>
        <source>Cost change</source>
        <translation>コスト変更</translation>
    </message>
    <message>
        <source>Costs %@ a month more by %@.</source>
        <translation>%2$@ までに月 %1$@ 多くかかります。</translation>
    </message>
    <message>
        <source>Couldn’t add</source>
        <translation>追加できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t create budgets</source>
        <translation>予算を作成できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t rename</source>
        <translation>名前を変更できませんでした</translation>
    </message>
    <message>
        <source>Count this change</source>
        <translation>この変更を含める</translation>
    </message>
    <message>
        <source>Covers money that isn’t recurring or due: Other spending and Other money in.</source>
        <translation>定期でも期日でもないお金が対象です：その他の支出とその他の入金。</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld budgets</source>
        <translation>
            <numerusform>予算を %ld 件作成</numerusform>
        </translation>
    </message>
    <message>
        <source>Create 1 budget</source>
        <translation>予算を 1 件作成</translation>
    </message>
    <message>
        <source>Delete the scenario “%@”?</source>
        <translation>シナリオ「%@」を削除しますか？</translation>
    </message>
    <message>
        <source>Due dates</source>
        <translation>期日</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Each one in its own currency, at the latest rate.</source>
        <translation>それぞれの通貨で、最新のレートで。</translation>
    </message>
    <message>
        <source>Edit limit</source>
        <translation>上限を編集</translation>
    </message>
    <message>
        <source>Ending cash</source>
        <translation>期末現預金</translation>
    </message>
    <message>
        <source>Ending cash by month</source>
        <translation>月別の期末現預金</translation>
    </message>
    <message>
        <source>Everything else, averaged over</source>
        <translation>その他すべてを平均する期間</translation>
    </message>
    <message>
        <source>Everything is in %@.</source>
        <translation>すべて %@ です。</translation>
    </message>
    <message>
        <source>Expense account</source>
        <translation>費用勘定</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>予測</translation>
    </message>
    <message>
        <source>Forecast %@</source>
        <translation>予測 %@</translation>
    </message>
    <message>
        <source>Grow all income by a percentage from a month on.</source>
        <translation>ある月からすべての収益を一定の割合で増やします。</translation>
    </message>
    <message>
        <source>Half of it</source>
        <translation>半分</translation>
    </message>
    <message>
        <source>Hide empty lines</source>
        <translation>空の行を隠す</translation>
    </message>
    <message>
        <source>Hide from the chart</source>
        <translation>グラフから外す</translation>
    </message>
    <message>
        <source>Hire someone</source>
        <translation>人を雇う</translation>
    </message>
    <message>
        <source>How much of what’s overdue to expect next month.</source>
        <translation>期限超過分のうち翌月に見込む割合。</translation>
    </message>
    <message>
        <source>Interest due</source>
        <translation>受取予定の利息</translation>
    </message>
    <message>
        <source>Invoices due</source>
        <translation>入金期日の請求書</translation>
    </message>
    <message>
        <source>Laptop and setup</source>
        <translation>ノートPCと準備</translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation>過去 6 か月</translation>
    </message>
    <message>
        <source>Last month’s accuracy</source>
        <translation>先月の精度</translation>
    </message>
    <message>
        <source>Leave this change out</source>
        <translation>この変更を除く</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>元帳</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>残り</translation>
    </message>
    <message>
        <source>Left unused</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Lowest cash</source>
        <translation>最低の現預金</translation>
    </message>
    <message>
        <source>Maturities</source>
        <translation>満期償還</translation>
    </message>
    <message>
        <source>Months losing cash</source>
        <translation>現預金が減る月</translation>
    </message>
    <message>
        <source>Near the limit · 80%+</source>
        <translation>上限間近 · 80%+</translation>
    </message>
    <message>
        <source>Needs a month</source>
        <translation>1か月分が必要</translation>
    </message>
    <message>
        <source>Net cash flow</source>
        <translation>純キャッシュフロー</translation>
    </message>
    <message numerus="yes">
        <source>Net cash flow · %ld mo</source>
        <translation>
            <numerusform>純キャッシュフロー · %ld か月</numerusform>
        </translation>
    </message>
    <message>
        <source>Net cash flow · average</source>
        <translation>純キャッシュフロー · 平均</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>新しい予算</translation>
    </message>
    <message>
        <source>New expense</source>
        <translation>新しい支出</translation>
    </message>
    <message>
        <source>New hire</source>
        <translation>新規採用</translation>
    </message>
    <message>
        <source>New income</source>
        <translation>新しい収益</translation>
    </message>
    <message>
        <source>New scenario</source>
        <translation>新しいシナリオ</translation>
    </message>
    <message>
        <source>No changes are on, so this is the forecast as it is.</source>
        <translation>オンの変更がないため、これは予測そのままです。</translation>
    </message>
    <message>
        <source>No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.</source>
        <translation>まだ変更はありません。採用、顧客の離脱、値上げを追加して現預金への影響を見てみましょう。</translation>
    </message>
    <message>
        <source>No month loses cash</source>
        <translation>現預金が減る月はありません</translation>
    </message>
    <message>
        <source>No scenarios yet.</source>
        <translation>シナリオはまだありません。</translation>
    </message>
    <message>
        <source>None of it</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Nothing booked here in %@.</source>
        <translation>%@ にはここへの記帳がありません。</translation>
    </message>
    <message>
        <source>Of the limit</source>
        <translation>上限に対して</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>1 件ずつ</translation>
    </message>
    <message>
        <source>One-time · money in</source>
        <translation>一度きり · 入金</translation>
    </message>
    <message>
        <source>One-time · money out</source>
        <translation>一度きり · 出金</translation>
    </message>
    <message>
        <source>Open Recurring</source>
        <translation>定期を開く</translation>
    </message>
    <message>
        <source>Open Scenarios</source>
        <translation>シナリオを開く</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates</source>
        <translation>未決済の請求書と支払請求書を期日どおりに</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>営業費</translation>
    </message>
    <message>
        <source>Other currencies, at the latest rate</source>
        <translation>その他の通貨、最新のレートで</translation>
    </message>
    <message>
        <source>Other money in</source>
        <translation>その他の入金</translation>
    </message>
    <message>
        <source>Other spending</source>
        <translation>その他の支出</translation>
    </message>
    <message>
        <source>Over in %ld of 6 months</source>
        <translation>6 か月中 %ld か月で超過</translation>
    </message>
    <message>
        <source>Overview stops warning about this account. You can undo this from Activity.</source>
        <translation>概要はこの勘定について警告しなくなります。アクティビティから元に戻せます。</translation>
    </message>
    <message>
        <source>Prices up 10%</source>
        <translation>価格 10% アップ</translation>
    </message>
    <message>
        <source>Projected cash</source>
        <translation>現預金の見通し</translation>
    </message>
    <message>
        <source>Raise prices</source>
        <translation>値上げする</translation>
    </message>
    <message>
        <source>Raise prices 10%</source>
        <translation>10% 値上げ</translation>
    </message>
    <message>
        <source>Read-only. Try changes in</source>
        <translation>読み取り専用。変更を試すには</translation>
    </message>
    <message>
        <source>Recurring income</source>
        <translation>定期収益</translation>
    </message>
    <message>
        <source>Recurring items, on their dates</source>
        <translation>定期項目を各日付で</translation>
    </message>
    <message>
        <source>Remove this budget?</source>
        <translation>この予算を削除しますか？</translation>
    </message>
    <message>
        <source>Revenue growth · all income</source>
        <translation>売上成長 · すべての収益</translation>
    </message>
    <message>
        <source>Scenario %ld</source>
        <translation>シナリオ %ld</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>シナリオ</translation>
    </message>
    <message>
        <source>Set a limit</source>
        <translation>上限を設定</translation>
    </message>
    <message>
        <source>Set monthly limits from what you usually spend</source>
        <translation>普段の支出から月の上限を設定</translation>
    </message>
    <message>
        <source>Show on the chart</source>
        <translation>グラフに表示</translation>
    </message>
    <message>
        <source>Spending limit</source>
        <translation>支出上限</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>空から始める</translation>
    </message>
    <message>
        <source>Start with 1 change</source>
        <translation>変更 1 件で始める</translation>
    </message>
    <message>
        <source>Start with 2 changes</source>
        <translation>変更 2 件で始める</translation>
    </message>
    <message>
        <source>Stop a recurring income item from the month you choose.</source>
        <translation>選んだ月から定期収益の項目を止めます。</translation>
    </message>
    <message>
        <source>Stops</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Suggested limit</source>
        <translation>提案された上限</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>The forecast is read-only. Try changes in Scenarios.</source>
        <translation>予測は読み取り専用です。変更はシナリオで試してください。</translation>
    </message>
    <message>
        <source>Today · %@</source>
        <translation>今日 · %@</translation>
    </message>
    <message>
        <source>Try a what-if before you decide</source>
        <translation>決める前に「もしも」を試す</translation>
    </message>
    <message>
        <source>Up to 3 scenarios, each in its own colour.</source>
        <translation>最大 3 件のシナリオを、それぞれの色で。</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>%@更新</translation>
    </message>
    <message>
        <source>Warn on Overview at 80% and 100%</source>
        <translation>80% と 100% で概要に警告</translation>
    </message>
    <message>
        <source>We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%.</source>
        <translation>各費用勘定の過去 3 か月を見て切り上げました。見守るものを選んでください。概要が 80% と 100% で警告します。</translation>
    </message>
    <message>
        <source>With %@</source>
        <translation>%@ あり</translation>
    </message>
    <message>
        <source>actual, then forecast</source>
        <translation>実績、その後は予測</translation>
    </message>
    <message>
        <source>all costs</source>
        <translation>すべてのコスト</translation>
    </message>
    <message>
        <source>avg %@</source>
        <translation>平均 %@</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>十億単位</translation>
    </message>
    <message>
        <source>forecast %@</source>
        <translation>予測 %@</translation>
    </message>
    <message>
        <source>forecast %ld</source>
        <translation>予測 %ld</translation>
    </message>
    <message>
        <source>forecast vs actual</source>
        <translation>予測と実績</translation>
    </message>
    <message>
        <source>from %@ today</source>
        <translation>今日の %@ から</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>百万単位</translation>
    </message>
    <message>
        <source>month closed</source>
        <translation>月次締め済み</translation>
    </message>
    <message>
        <source>nothing spent</source>
        <translation>支出なし</translation>
    </message>
    <message>
        <source>nothing spent %@–%@</source>
        <translation>%@–%@ は支出なし</translation>
    </message>
    <message>
        <source>of %@ limit</source>
        <translation>上限 %@ のうち</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>on chart</source>
        <translation>グラフに表示中</translation>
    </message>
    <message>
        <source>once</source>
        <translation>1回</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>月あたり</translation>
    </message>
    <message>
        <source>same</source>
        <translation>同じ</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>千単位</translation>
    </message>
    <message>
        <source>under their limit</source>
        <translation>上限未満</translation>
    </message>
    <message>
        <source>vs forecast</source>
        <translation>予測との差</translation>
    </message>
    <message>
        <source>“What if Acme leaves in April and we hire one designer?”</source>
        <translation>「4月に Acme が離れて、デザイナーを 1 人雇ったら？」</translation>
    </message>
    <message>
        <source>Change costs by %</source>
        <translation>コストを % 変更</translation>
    </message>
    <message>
        <source>Change income by %</source>
        <translation>収益を % 変更</translation>
    </message>
    <message>
        <source>Lose a recurring item</source>
        <translation>定期項目を失う</translation>
    </message>
    <message>
        <source>New monthly expense</source>
        <translation>新しい毎月の支出</translation>
    </message>
    <message>
        <source>New monthly income</source>
        <translation>新しい毎月の収益</translation>
    </message>
    <message>
        <source>One-time item</source>
        <translation>一度きりの項目</translation>
    </message>
    <message>
        <source>%@ with this limit</source>
        <translation>この上限での %@</translation>
    </message>
    <message>
        <source>3-mo avg %@</source>
        <translation>3か月平均 %@</translation>
    </message>
    <message>
        <source>A monthly limit for one expense account.</source>
        <translation>1 つの費用勘定の月の上限。</translation>
    </message>
    <message>
        <source>Add limit</source>
        <translation>上限を追加</translation>
    </message>
    <message>
        <source>New limit</source>
        <translation>新しい上限</translation>
    </message>
    <message>
        <source>Save limit</source>
        <translation>上限を保存</translation>
    </message>
    <message>
        <source>Spending in other currencies counts at that day’s rate.</source>
        <translation>他の通貨での支出はその日のレートで計算されます。</translation>
    </message>
    <message>
        <source>near</source>
        <translation>間近</translation>
    </message>
    <message>
        <source>over</source>
        <translation>超過</translation>
    </message>
    <message>
        <source>2 wk</source>
        <translation>2週</translation>
    </message>
    <message>
        <source>A client or retainer ends</source>
        <translation>顧客や顧問契約が終わる</translation>
    </message>
    <message>
        <source>A recurring item stops</source>
        <translation>定期項目が止まる</translation>
    </message>
    <message>
        <source>A single payment in</source>
        <translation>1 回の入金</translation>
    </message>
    <message>
        <source>A single payment out</source>
        <translation>1 回の支払い</translation>
    </message>
    <message>
        <source>Add a change</source>
        <translation>変更を追加</translation>
    </message>
    <message>
        <source>All costs</source>
        <translation>すべてのコスト</translation>
    </message>
    <message>
        <source>Amount each month</source>
        <translation>毎月の金額</translation>
    </message>
    <message>
        <source>Applies to recurring costs and the recent average.</source>
        <translation>定期コストと直近の平均に適用されます。</translation>
    </message>
    <message>
        <source>Applies to recurring income and the recent average.</source>
        <translation>定期収益と直近の平均に適用されます。</translation>
    </message>
    <message>
        <source>Applies to that account’s recurring costs.</source>
        <translation>その勘定の定期コストに適用されます。</translation>
    </message>
    <message>
        <source>Cancel a subscription</source>
        <translation>サブスクリプションを解約</translation>
    </message>
    <message>
        <source>Cash by %@</source>
        <translation>%@ 時点の現預金</translation>
    </message>
    <message>
        <source>Change by %</source>
        <translation>% で変更</translation>
    </message>
    <message>
        <source>Costs %@ from %@</source>
        <translation>%2$@ からコスト %1$@</translation>
    </message>
    <message>
        <source>Edit change</source>
        <translation>変更を編集</translation>
    </message>
    <message>
        <source>Grow or shrink all income</source>
        <translation>すべての収益を増減</translation>
    </message>
    <message>
        <source>Income %@ from %@</source>
        <translation>%2$@ から収益 %1$@</translation>
    </message>
    <message>
        <source>Monthly amount</source>
        <translation>毎月の金額</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>名前（任意）</translation>
    </message>
    <message>
        <source>New cost each month</source>
        <translation>毎月の新しいコスト</translation>
    </message>
    <message>
        <source>New cost from %@</source>
        <translation>%@ からの新しいコスト</translation>
    </message>
    <message>
        <source>New income each month</source>
        <translation>毎月の新しい収益</translation>
    </message>
    <message>
        <source>New income from %@</source>
        <translation>%@ からの新しい収益</translation>
    </message>
    <message>
        <source>No %@ rate yet. Add one in Settings.</source>
        <translation>%@ のレートがまだありません。設定で追加してください。</translation>
    </message>
    <message>
        <source>No recurring costs yet.</source>
        <translation>定期コストはまだありません。</translation>
    </message>
    <message>
        <source>No recurring income yet.</source>
        <translation>定期収益はまだありません。</translation>
    </message>
    <message>
        <source>Not on one account</source>
        <translation>特定の勘定なし</translation>
    </message>
    <message>
        <source>Occurrences from this month on are removed.</source>
        <translation>この月以降の発生分が除かれます。</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>一度きり</translation>
    </message>
    <message>
        <source>One-time cost in %@</source>
        <translation>%@ の一度きりのコスト</translation>
    </message>
    <message>
        <source>One-time income in %@</source>
        <translation>%@ の一度きりの収益</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>継続</translation>
    </message>
    <message>
        <source>Part of “%@”. Your books don’t change.</source>
        <translation>「%@」の一部です。帳簿は変わりません。</translation>
    </message>
    <message>
        <source>Raise or cut costs</source>
        <translation>コストを増減</translation>
    </message>
    <message>
        <source>Stop a recurring item</source>
        <translation>定期項目を止める</translation>
    </message>
    <message>
        <source>Stops from</source>
        <translation>停止開始月</translation>
    </message>
    <message>
        <source>The scenario’s forecast changes. You can undo this from Activity.</source>
        <translation>シナリオの予測が変わります。アクティビティから元に戻せます。</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Which costs</source>
        <translation>対象のコスト</translation>
    </message>
    <message>
        <source>Which item stops</source>
        <translation>止める項目</translation>
    </message>
    <message>
        <source>qtr</source>
        <translation>四半期</translation>
    </message>
    <message>
        <source>wk</source>
        <translation>週</translation>
    </message>
    <message>
        <source>yr</source>
        <translation>年</translation>
    </message>
    <message>
        <source>≈ %@ at today’s rate</source>
        <translation>今日のレートで ≈ %@</translation>
    </message>
    <message>
        <source>Show every budget</source>
        <translation>すべての予算を表示</translation>
    </message>
    <message>
        <source>Show only these</source>
        <translation>これだけを表示</translation>
    </message>
    <message>
        <source>%@ isn’t closed yet.</source>
        <translation>%@はまだ締められていません。</translation>
    </message>
    <message>
        <source>%@ · from Business profile</source>
        <translation>%@ · 事業者情報から</translation>
    </message>
    <message>
        <source>AI analysis</source>
        <translation>AI分析</translation>
    </message>
    <message>
        <source>AI commentary</source>
        <translation>AIコメント</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are left out.</source>
        <translation>期間中に取引のない勘定は省略しています。</translation>
    </message>
    <message>
        <source>Adds the Change and % columns</source>
        <translation>増減と%の列を追加します</translation>
    </message>
    <message>
        <source>Adds the Change column</source>
        <translation>増減の列を追加します</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>6文字以上</translation>
    </message>
    <message>
        <source>Books are closed through %@; figures after that date can still change.</source>
        <translation>帳簿は%@まで締められています。それ以降の数値は変わる可能性があります。</translation>
    </message>
    <message>
        <source>Branded, ready to share</source>
        <translation>ブランド入りで、そのまま共有できます</translation>
    </message>
    <message numerus="yes">
        <source>CSV · %ld rows</source>
        <translation>
            <numerusform>CSV · %ld行</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV · every account shown</source>
        <translation>CSV · 表示中のすべての勘定</translation>
    </message>
    <message>
        <source>Comma-separated text</source>
        <translation>カンマ区切りテキスト</translation>
    </message>
    <message>
        <source>Comparison with %@</source>
        <translation>%@との比較</translation>
    </message>
    <message>
        <source>Every line, as on screen</source>
        <translation>画面どおりのすべての行</translation>
    </message>
    <message>
        <source>Every taxed line</source>
        <translation>課税対象のすべての行</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>%@を書き出す</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSVを書き出す</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>CSVを書き出す…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>PDFを書き出す…</translation>
    </message>
    <message>
        <source>Fiscal years %@ – %@</source>
        <translation>会計年度 %@ – %@</translation>
    </message>
    <message>
        <source>For spreadsheets and your accountant</source>
        <translation>表計算ソフトや会計士向け</translation>
    </message>
    <message>
        <source>For the %@ months ended %@</source>
        <translation>%2$@までの%1$@か月間</translation>
    </message>
    <message>
        <source>For the month ended %@</source>
        <translation>%@に終了する月</translation>
    </message>
    <message>
        <source>For the period from %@ to %@</source>
        <translation>%@から%@までの期間</translation>
    </message>
    <message>
        <source>For the quarter ended %@</source>
        <translation>%@に終了する四半期</translation>
    </message>
    <message>
        <source>For the year ended %@</source>
        <translation>%@に終了する年度</translation>
    </message>
    <message>
        <source>Landscape [paper]</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Logo and company details</source>
        <translation>ロゴと会社情報</translation>
    </message>
    <message>
        <source>Matches the figures</source>
        <translation>数値と一致</translation>
    </message>
    <message>
        <source>Not audited.</source>
        <translation>監査を受けていません。</translation>
    </message>
    <message>
        <source>One PDF with a cover, the statements and their checks, for your accountant, investors or bank.</source>
        <translation>表紙、財務諸表とその検算をまとめた1つのPDF。会計士、投資家、銀行向けです。</translation>
    </message>
    <message>
        <source>Open · figures can change</source>
        <translation>未確定 · 数値は変わる可能性があります</translation>
    </message>
    <message>
        <source>Page %@ of %@</source>
        <translation>%@ / %@ ページ</translation>
    </message>
    <message>
        <source>Portrait [paper]</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Prepared from %@’s books in Kelvo.</source>
        <translation>Kelvoで%@の帳簿から作成。</translation>
    </message>
    <message>
        <source>Quotes %@</source>
        <translation>%@を引用</translation>
    </message>
    <message>
        <source>The PDF is marked “Open · figures can change”.</source>
        <translation>PDFには「未確定 · 数値は変わる可能性があります」と表示されます。</translation>
    </message>
    <message>
        <source>The return on your letterhead</source>
        <translation>レターヘッド付きの申告書</translation>
    </message>
    <message>
        <source>The same figures and cards you see on the page, for %@.</source>
        <translation>%@向けに、ページと同じ数値とカード。</translation>
    </message>
    <message>
        <source>These lines can still change.</source>
        <translation>これらの行はまだ変わる可能性があります。</translation>
    </message>
    <message>
        <source>This export isn’t available in this version yet.</source>
        <translation>この書き出しはこのバージョンではまだ利用できません。</translation>
    </message>
    <message>
        <source>Written with AI on %@</source>
        <translation>%@にAIで作成</translation>
    </message>
    <message>
        <source>Written with AI on %@ · reviewed by %@</source>
        <translation>%@にAIで作成 · %@ が確認</translation>
    </message>
    <message>
        <source>Your letterhead, landscape</source>
        <translation>レターヘッド付き、横向き</translation>
    </message>
    <message>
        <source>Your letterhead, portrait</source>
        <translation>レターヘッド付き、縦向き</translation>
    </message>
    <message>
        <source>generated %@ with Kelvo</source>
        <translation>%@にKelvoで作成</translation>
    </message>
    <message>
        <source>hidden in the panel</source>
        <translation>パネルで非表示</translation>
    </message>
    <message>
        <source>tax return</source>
        <translation>税務申告</translation>
    </message>
    <message>
        <source>— %@ is before these books start (%@).</source>
        <translation>— %@はこの帳簿の開始日（%@）より前です。</translation>
    </message>
    <message>
        <source>%@ against %@</source>
        <translation>%@（%@と比較）</translation>
    </message>
    <message>
        <source>%@ at a glance</source>
        <translation>%@の概要</translation>
    </message>
    <message>
        <source>%@ figures may still change.</source>
        <translation>%@の数値はまだ変わる可能性があります。</translation>
    </message>
    <message>
        <source>%@ of %@ passed</source>
        <translation>%2$@件中%1$@件合格</translation>
    </message>
    <message>
        <source>%@ of 3 statements have one · the others go without</source>
        <translation>3つの財務諸表のうち%@つにあり · 残りはなし</translation>
    </message>
    <message>
        <source>%@ of income</source>
        <translation>収益の%@</translation>
    </message>
    <message>
        <source>Analytics summary</source>
        <translation>分析の概要</translation>
    </message>
    <message>
        <source>Books are closed through %@, so every figure in this pack is final.</source>
        <translation>帳簿は%@まで締められているため、このパックの数値はすべて確定です。</translation>
    </message>
    <message>
        <source>Books are closed through %@; %@ figures may still change.</source>
        <translation>帳簿は%@まで締められています。%@の数値はまだ変わる可能性があります。</translation>
    </message>
    <message>
        <source>Cash forecast</source>
        <translation>資金繰り予測</translation>
    </message>
    <message>
        <source>Checks [pack]</source>
        <translation>検算</translation>
    </message>
    <message>
        <source>Compare with the month before</source>
        <translation>前月と比較</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Cover with key figures</source>
        <translation>主要数値入りの表紙</translation>
    </message>
    <message>
        <source>Every page is marked “Open · figures can change”.</source>
        <translation>すべてのページに「未確定 · 数値は変わる可能性があります」と表示されます。</translation>
    </message>
    <message>
        <source>Export pack…</source>
        <translation>パックを書き出す…</translation>
    </message>
    <message>
        <source>Extras [pack]</source>
        <translation>追加項目</translation>
    </message>
    <message>
        <source>Statements [pack]</source>
        <translation>財務諸表</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>含める項目</translation>
    </message>
    <message>
        <source>Income, expenses, net income and the checks</source>
        <translation>収益、費用、純利益と検算</translation>
    </message>
    <message>
        <source>None yet: analyse the month’s reports first</source>
        <translation>まだありません：先に今月のレポートを分析してください</translation>
    </message>
    <message>
        <source>One page, the cards from Analytics</source>
        <translation>1ページ、分析のカード</translation>
    </message>
    <message>
        <source>One page, the next 12 months from Planner</source>
        <translation>1ページ、プランナーの今後12か月</translation>
    </message>
    <message>
        <source>The pack’s statements show %@ beside %@, with Change</source>
        <translation>パックの財務諸表は%2$@の横に%1$@を増減付きで表示します</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>このレポート</translation>
    </message>
    <message>
        <source>a loss</source>
        <translation>損失</translation>
    </message>
    <message>
        <source>prepared %@</source>
        <translation>%@作成</translation>
    </message>
    <message>
        <source>PDF + CSV · 2 files</source>
        <translation>PDF + CSV · 2ファイル</translation>
    </message>
    <message>
        <source>Same name, one file each, as Taxes saves today</source>
        <translation>同じ名前でそれぞれ1ファイル、現在の税金画面と同じ保存方法</translation>
    </message>
    <message>
        <source>Tax lines as a CSV next to the PDF</source>
        <translation>税額明細をPDFの横にCSVで</translation>
    </message>
    <message>
        <source>%@ forecast vs actual</source>
        <translation>%@の予測と実績</translation>
    </message>
    <message>
        <source>%@ in 6 months</source>
        <translation>6か月で%@</translation>
    </message>
    <message>
        <source>A forecast from the books as they are today, not a promise. Not audited.</source>
        <translation>現在の帳簿に基づく予測であり、保証ではありません。監査を受けていません。</translation>
    </message>
    <message>
        <source>Changes in this scenario</source>
        <translation>このシナリオの変更</translation>
    </message>
    <message>
        <source>Everything else at the recent 3-month average.</source>
        <translation>その他は直近3か月の平均で。</translation>
    </message>
    <message>
        <source>How it’s built</source>
        <translation>算出方法</translation>
    </message>
    <message>
        <source>Net cash flow · next 6 mo</source>
        <translation>純キャッシュフロー · 今後6か月</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates; overdue ones in the first month.</source>
        <translation>未決済の請求書と支払請求書は期日に、期限超過のものは最初の月に。</translation>
    </message>
    <message>
        <source>Other currencies at the latest rate you entered.</source>
        <translation>他の通貨は最後に入力したレートで。</translation>
    </message>
    <message>
        <source>Recurring items on their dates.</source>
        <translation>定期項目はその日付で。</translation>
    </message>
    <message>
        <source>Scenario · %@</source>
        <translation>シナリオ · %@</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>6か月</translation>
    </message>
    <message>
        <source>avg %@ / mo</source>
        <translation>月平均 %@</translation>
    </message>
    <message>
        <source>built from recurring items, due dates and recent averages</source>
        <translation>定期項目、期日、直近の平均から算出</translation>
    </message>
    <message>
        <source>Next six months</source>
        <translation>今後6か月</translation>
    </message>
    <message>
        <source>%@ is still open · figures may change</source>
        <translation>%@はまだ締められていません · 数値は変わる可能性があります</translation>
    </message>
    <message>
        <source>Net income change</source>
        <translation>純利益の増減</translation>
    </message>
    <message>
        <source>Operating cost · %@</source>
        <translation>営業費用 · %@</translation>
    </message>
    <message>
        <source>Recurring share</source>
        <translation>定期収益の割合</translation>
    </message>
    <message>
        <source>What moved · %@ vs %@</source>
        <translation>変動要因 · %@と%@の比較</translation>
    </message>
    <message>
        <source>%@, as on the page</source>
        <translation>%@、ページと同じ</translation>
    </message>
    <message>
        <source>%ld of %ld cards</source>
        <translation>%2$ld枚中%1$ld枚のカード</translation>
    </message>
    <message>
        <source>CSV · one row per month</source>
        <translation>CSV · 1か月1行</translation>
    </message>
    <message>
        <source>Ending cash for the next 12 months, and how it’s built.</source>
        <translation>今後12か月の期末現預金とその算出方法。</translation>
    </message>
    <message>
        <source>Month by month, for spreadsheets</source>
        <translation>月ごと、表計算ソフト向け</translation>
    </message>
    <message>
        <source>Trend figures</source>
        <translation>トレンドの数値</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1年</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30日</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90日</translation>
    </message>
    <message>
        <source>Add payment details</source>
        <translation>支払い情報を追加</translation>
    </message>
    <message>
        <source>Agents can read and work in any workspace in your list by name, not only the open one.</source>
        <translation>エージェントは、開いているものだけでなく、リストにある任意のワークスペースを名前で読み取り、作業できます。</translation>
    </message>
    <message>
        <source>All in my list</source>
        <translation>リストのすべて</translation>
    </message>
    <message>
        <source>All · %ld</source>
        <translation>すべて · %ld</translation>
    </message>
    <message>
        <source>Any currency</source>
        <translation>すべての通貨</translation>
    </message>
    <message>
        <source>App icon · square</source>
        <translation>アプリアイコン · 正方形</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>銀行に登録されている名義</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>ブランド名</translation>
    </message>
    <message>
        <source>Change in Numbering</source>
        <translation>番号設定で変更</translation>
    </message>
    <message>
        <source>Changes save as you type, and can be undone with Ctrl+Z or in Activity.</source>
        <translation>変更は入力と同時に保存され、Ctrl+Z またはアクティビティで取り消せます。</translation>
    </message>
    <message>
        <source>Chat history</source>
        <translation>チャット履歴</translation>
    </message>
    <message>
        <source>Chats in Kelvo, whichever model you used.</source>
        <translation>Kelvo 内のチャット（使用したモデルを問わず）。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Clear chat history?</source>
        <translation>チャット履歴を消去しますか？</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>Contact details</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Create workspaces</source>
        <translation>ワークスペースの作成</translation>
    </message>
    <message>
        <source>Customers can have their own.</source>
        <translation>顧客ごとに設定することもできます。</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>危険な操作</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Design, colour, logo, layout and titles are in Invoice design, with a live preview.</source>
        <translation>デザイン、色、ロゴ、レイアウト、タイトルは「請求書のデザイン」でプレビューを見ながら設定できます。</translation>
    </message>
    <message>
        <source>Each workspace keeps its own permissions below. An answer always says which books it used.</source>
        <translation>各ワークスペースは下の権限をそれぞれ保持します。回答には、どの帳簿を使ったかが必ず示されます。</translation>
    </message>
    <message>
        <source>Essential · %ld</source>
        <translation>基本 · %ld</translation>
    </message>
    <message>
        <source>Every chat about these books is deleted from this computer. Your books don’t change.</source>
        <translation>この帳簿に関するすべてのチャットがこのコンピュータから削除されます。帳簿は変わりません。</translation>
    </message>
    <message>
        <source>For these books: %@</source>
        <translation>この帳簿：%@</translation>
    </message>
    <message>
        <source>Forget these books in the workspace switcher. The file stays where it is; open it again any time.</source>
        <translation>ワークスペースの切り替えからこの帳簿を外します。ファイルはそのまま残り、いつでも開き直せます。</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Invoice numbers: %@ next</source>
        <translation>請求書番号：次は %@</translation>
    </message>
    <message>
        <source>Keep chat history</source>
        <translation>チャット履歴の保存期間</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法的情報</translation>
    </message>
    <message>
        <source>Lets an agent set up new books, e.g. for a side project. It can never delete one.</source>
        <translation>エージェントが副業用などの新しい帳簿を作成できるようにします。削除は決してできません。</translation>
    </message>
    <message>
        <source>Logo &amp; app icon</source>
        <translation>ロゴとアプリアイコン</translation>
    </message>
    <message>
        <source>Logo · any shape</source>
        <translation>ロゴ · 形は自由</translation>
    </message>
    <message>
        <source>Nothing else prints yet.</source>
        <translation>ほかに印刷される項目はまだありません。</translation>
    </message>
    <message>
        <source>Off keeps them in your books but leaves them off invoices and statements from your main brand. Most countries expect them on invoices that charge tax.</source>
        <translation>オフにすると帳簿には残りますが、メインブランドの請求書や明細書には印刷されません。多くの国では、税を請求する請求書への記載が求められます。</translation>
    </message>
    <message>
        <source>Only the open one</source>
        <translation>開いているものだけ</translation>
    </message>
    <message>
        <source>Open Invoice design</source>
        <translation>請求書のデザインを開く</translation>
    </message>
    <message>
        <source>Optional. Printed beside the tax ID when your country requires it.</source>
        <translation>任意。国の要件がある場合に税番号の横に印刷されます。</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>支払い情報</translation>
    </message>
    <message>
        <source>Printed line by line, as you type it.</source>
        <translation>入力したとおり 1 行ずつ印刷されます。</translation>
    </message>
    <message>
        <source>Printed on every invoice from your main brand, beside the customer or in the footer. Leave out what you don’t want to show.</source>
        <translation>メインブランドのすべての請求書に、顧客の横またはフッターに印刷されます。表示したくない項目は空欄のままにしてください。</translation>
    </message>
    <message>
        <source>Printed on invoices as</source>
        <translation>請求書への印刷イメージ</translation>
    </message>
    <message>
        <source>Printed on unpaid invoices in that currency, and left off once they’re paid.</source>
        <translation>その通貨の未払い請求書に印刷され、支払い後は印刷されません。</translation>
    </message>
    <message>
        <source>Prints as</source>
        <translation>印刷イメージ</translation>
    </message>
    <message>
        <source>Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it back from the file manager until you empty the Trash.</source>
        <translation>.kelvo ファイル（選んだ場合はバックアップも）をゴミ箱に入れます。ゴミ箱を空にするまでは、ファイルマネージャーから元に戻せます。</translation>
    </message>
    <message>
        <source>Reach other workspaces</source>
        <translation>ほかのワークスペースへのアクセス</translation>
    </message>
    <message>
        <source>Show the tax ID and registration number on invoices</source>
        <translation>請求書に税番号と登録番号を表示</translation>
    </message>
    <message>
        <source>Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work when asked for by name.</source>
        <translation>AI アプリによってはツールが少ないほうがうまく動きます。「基本」は日常的なツールだけを残し、それ以外も名前で呼び出せば使えます。</translation>
    </message>
    <message>
        <source>Stored on this computer with each set of books, not in the books file.</source>
        <translation>帳簿ファイルではなく、このコンピュータに帳簿ごとに保存されます。</translation>
    </message>
    <message>
        <source>Street, city, postcode, country</source>
        <translation>番地、市区町村、郵便番号、国</translation>
    </message>
    <message>
        <source>The company behind every brand. Each brand chooses whether its invoices show these numbers.</source>
        <translation>すべてのブランドの背後にある会社です。これらの番号を請求書に表示するかはブランドごとに選べます。</translation>
    </message>
    <message>
        <source>Tools agents see</source>
        <translation>エージェントに見せるツール</translation>
    </message>
    <message>
        <source>Until I clear it</source>
        <translation>消去するまで</translation>
    </message>
    <message>
        <source>Used on invoices in %@</source>
        <translation>%@ の請求書で使用</translation>
    </message>
    <message>
        <source>Used when a currency has no block of its own</source>
        <translation>専用の情報がない通貨で使用</translation>
    </message>
    <message>
        <source>Who these books belong to, and your main brand: shown in the sidebar and on invoices, statements and reports.</source>
        <translation>この帳簿の持ち主とメインブランド。サイドバーや請求書、明細書、レポートに表示されます。</translation>
    </message>
    <message>
        <source>Your logo prints on invoices, statements and reports as it is, any shape. The app icon is the small square in the sidebar and switcher.</source>
        <translation>ロゴは形を問わず、そのまま請求書、明細書、レポートに印刷されます。アプリアイコンはサイドバーと切り替え画面の小さな正方形です。</translation>
    </message>
    <message>
        <source>e.g. +62 21 555 0123</source>
        <translation>例：03-1234-5678</translation>
    </message>
    <message>
        <source>e.g. 123 456 7890</source>
        <translation>例：普通 1234567</translation>
    </message>
    <message>
        <source>e.g. BCA, Mercury, DBS</source>
        <translation>例：三菱UFJ銀行、三井住友銀行、みずほ銀行</translation>
    </message>
    <message>
        <source>e.g. NIB, company number</source>
        <translation>例：法人番号（13桁）</translation>
    </message>
    <message>
        <source>e.g. NPWP, VAT or EIN</source>
        <translation>例：T1234567890123（適格請求書発行事業者の登録番号）</translation>
    </message>
    <message>
        <source>e.g. Put the invoice number in the transfer note</source>
        <translation>例：振込メモに請求書番号を記入してください</translation>
    </message>
    <message>
        <source>e.g. Harbour Design</source>
        <translation>例：さくらデザイン</translation>
    </message>
    <message>
        <source>e.g. Harbour Design Ltd.</source>
        <translation>例：株式会社さくらデザイン</translation>
    </message>
    <message>
        <source>e.g. billing@example.com</source>
        <translation>例：billing@example.com</translation>
    </message>
    <message>
        <source>e.g. example.com</source>
        <translation>例：example.com</translation>
    </message>
    <message>
        <source>%@ a year</source>
        <translation>年 %@</translation>
    </message>
    <message>
        <source>%@ for %@</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>%@ interest so far</source>
        <translation>これまでの利息 %@</translation>
    </message>
    <message>
        <source>%@ on %@ cost</source>
        <translation>取得原価 %@ に対し %@</translation>
    </message>
    <message>
        <source>%@ per %@</source>
        <translation>%@ / %@</translation>
    </message>
    <message>
        <source>%@ rate · Settings › Currencies</source>
        <translation>%@ のレート · 設定 › 通貨</translation>
    </message>
    <message>
        <source>%@ reinvested · %@</source>
        <translation>%@ 再投資 · %@</translation>
    </message>
    <message>
        <source>%@-for-1 split</source>
        <translation>%@対1の株式分割</translation>
    </message>
    <message numerus="yes">
        <source>%ld days old</source>
        <translation>
            <numerusform>%ld 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings are sold out, so the list hides them.</source>
        <translation>
            <numerusform>保有資産 %ld 件はすべて売却済みのため、一覧には表示されません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings have no trades yet, so the list hides them.</source>
        <translation>
            <numerusform>保有資産 %ld 件にはまだ取引がないため、一覧には表示されません。</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld months</source>
        <translation>%ld / %ld か月</translation>
    </message>
    <message>
        <source>%ld sold out and %ld with no trades yet, so the list hides them.</source>
        <translation>売却済み %ld 件と取引なし %ld 件は一覧に表示されません。</translation>
    </message>
    <message>
        <source>1-for-%@ reverse split</source>
        <translation>1対%@の株式併合</translation>
    </message>
    <message>
        <source>Add a valuation…</source>
        <translation>評価額を追加…</translation>
    </message>
    <message>
        <source>Add something you own (shares, a fund, a bond, a deposit, gold, crypto or property), then record the buy or the amount you already hold. Or import a file from your broker.</source>
        <translation>保有しているもの（株式、投資信託、債券、定期預金、金、暗号資産、不動産）を追加し、購入またはすでに保有している数量を記録してください。証券会社のファイルを読み込むこともできます。</translation>
    </message>
    <message>
        <source>All %ld in Transactions</source>
        <translation>取引で %ld 件すべて</translation>
    </message>
    <message>
        <source>Already held at the start: %@</source>
        <translation>開始時点で保有：%@</translation>
    </message>
    <message>
        <source>Already held at the start…</source>
        <translation>開始時点の保有…</translation>
    </message>
    <message>
        <source>Already held…</source>
        <translation>保有済み…</translation>
    </message>
    <message>
        <source>At cost</source>
        <translation>原価</translation>
    </message>
    <message>
        <source>Average of what you paid</source>
        <translation>支払額の平均</translation>
    </message>
    <message>
        <source>Bonds &amp; notes</source>
        <translation>債券</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Bought %@ at %@</source>
        <translation>%@ を %@ で購入</translation>
    </message>
    <message>
        <source>Cost method</source>
        <translation>原価の計算方法</translation>
    </message>
    <message>
        <source>Cost · no price to update</source>
        <translation>原価 · 更新する価格なし</translation>
    </message>
    <message>
        <source>Couldn’t delete the trade</source>
        <translation>取引を削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t remove the name</source>
        <translation>名前を削除できませんでした</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>利札</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>暗号資産</translation>
    </message>
    <message>
        <source>Delete this trade?</source>
        <translation>この取引を削除しますか？</translation>
    </message>
    <message>
        <source>Delete trade</source>
        <translation>取引を削除</translation>
    </message>
    <message>
        <source>Deposit placed</source>
        <translation>預け入れ</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>配当</translation>
    </message>
    <message>
        <source>Dividends, coupons, interest, staking</source>
        <translation>配当・利札・利息・ステーキング</translation>
    </message>
    <message>
        <source>Edit holding</source>
        <translation>保有資産を編集</translation>
    </message>
    <message>
        <source>Edit holding…</source>
        <translation>保有資産を編集…</translation>
    </message>
    <message>
        <source>Edit trade</source>
        <translation>取引を編集</translation>
    </message>
    <message>
        <source>Everything is sold</source>
        <translation>すべて売却済み</translation>
    </message>
    <message>
        <source>Face value</source>
        <translation>額面</translation>
    </message>
    <message>
        <source>From what you sold</source>
        <translation>売却分から</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>投資信託</translation>
    </message>
    <message>
        <source>Gold &amp; metals</source>
        <translation>金・貴金属</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>グループ化</translation>
    </message>
    <message>
        <source>Import trades…</source>
        <translation>取引を読み込む…</translation>
    </message>
    <message>
        <source>In Transactions</source>
        <translation>取引で表示</translation>
    </message>
    <message>
        <source>Income · %@</source>
        <translation>収益 · %@</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>利息</translation>
    </message>
    <message>
        <source>Investment settings…</source>
        <translation>投資の設定…</translation>
    </message>
    <message>
        <source>Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>保有資産 %ld 件は残り、%@ は空になります。帳簿は何も変わらず、アクティビティで元に戻せます。</translation>
    </message>
    <message>
        <source>Its entry goes too, and later sales of this holding are posted again with the new cost. You can undo this in Activity.</source>
        <translation>仕訳も削除され、この保有資産の以後の売却は新しい原価で計上し直されます。アクティビティで元に戻せます。</translation>
    </message>
    <message>
        <source>Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>保有資産は残り、%@ は空になります。帳簿は何も変わらず、アクティビティで元に戻せます。</translation>
    </message>
    <message>
        <source>Last price</source>
        <translation>直近の価格</translation>
    </message>
    <message numerus="yes">
        <source>List · %ld holdings</source>
        <translation>
            <numerusform>一覧 · 保有資産 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>List · 1 holding</source>
        <translation>一覧 · 保有資産 1 件</translation>
    </message>
    <message>
        <source>Market value</source>
        <translation>時価</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end</source>
        <translation>時価 · 毎月末に再評価</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end, price and rate</source>
        <translation>時価 · 毎月末に価格とレートで再評価</translation>
    </message>
    <message>
        <source>Matures</source>
        <translation>満期</translation>
    </message>
    <message>
        <source>Matures %@</source>
        <translation>満期 %@</translation>
    </message>
    <message>
        <source>New holding here…</source>
        <translation>ここに新しい保有資産…</translation>
    </message>
    <message>
        <source>New holding…</source>
        <translation>新しい保有資産…</translation>
    </message>
    <message>
        <source>Next coupon</source>
        <translation>次回の利払い</translation>
    </message>
    <message>
        <source>No investments yet</source>
        <translation>まだ投資はありません</translation>
    </message>
    <message>
        <source>No trades yet</source>
        <translation>取引なし</translation>
    </message>
    <message>
        <source>No trades yet, so it isn’t in any total</source>
        <translation>取引がないため、どの合計にも含まれません</translation>
    </message>
    <message>
        <source>Only %@</source>
        <translation>%@ のみ</translation>
    </message>
    <message>
        <source>Open entry %@</source>
        <translation>仕訳 %@ を開く</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>雑収入</translation>
    </message>
    <message numerus="yes">
        <source>Price %ld days old</source>
        <translation>
            <numerusform>価格は %ld 日前</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>元本</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>不動産</translation>
    </message>
    <message>
        <source>Realized gain</source>
        <translation>実現益</translation>
    </message>
    <message>
        <source>Realized loss</source>
        <translation>実現損</translation>
    </message>
    <message>
        <source>Record a split…</source>
        <translation>株式分割を記録…</translation>
    </message>
    <message>
        <source>Record buy</source>
        <translation>購入を記録</translation>
    </message>
    <message>
        <source>Record the buy, or the amount you already held when you started the books.</source>
        <translation>購入、または帳簿を始めた時点ですでに保有していた数量を記録してください。</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>名前を削除</translation>
    </message>
    <message>
        <source>Remove name…</source>
        <translation>名前を削除…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>家賃</translation>
    </message>
    <message>
        <source>Show every holding</source>
        <translation>すべての保有資産を表示</translation>
    </message>
    <message>
        <source>Show sold</source>
        <translation>売却済みを表示</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>売却済み</translation>
    </message>
    <message>
        <source>Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>%@ にすべて売却しました。「売却済みを表示」がオンの間は履歴のためここに残り、アーカイブすると完全に非表示になります。</translation>
    </message>
    <message>
        <source>Sold out. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>すべて売却済みです。「売却済みを表示」がオンの間は履歴のためここに残り、アーカイブすると完全に非表示になります。</translation>
    </message>
    <message>
        <source>Sold-out holdings and holdings with no trades yet</source>
        <translation>売却済みの保有資産と取引のない保有資産</translation>
    </message>
    <message>
        <source>Staking reward</source>
        <translation>ステーキング報酬</translation>
    </message>
    <message>
        <source>Stocks &amp; ETFs</source>
        <translation>株式・ETF</translation>
    </message>
    <message>
        <source>Term deposits</source>
        <translation>定期預金</translation>
    </message>
    <message>
        <source>The gap between the lines is your gain.</source>
        <translation>線と線の差が評価損益です。</translation>
    </message>
    <message numerus="yes">
        <source>The price is %ld days old (%@). Month end revalues %@ with it, so update it first.</source>
        <translation>
            <numerusform>価格は %ld 日前（%@）のものです。月末にこの価格で %@ を再評価するので、先に更新してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Their gains and income for %@ stay in the totals above.</source>
        <translation>%@ 年の損益と収益は上の合計に含まれたままです。</translation>
    </message>
    <message>
        <source>There is no price yet. Month end revalues %@ with its price, so add one first.</source>
        <translation>まだ価格がありません。月末に %@ を価格で再評価するので、先に追加してください。</translation>
    </message>
    <message>
        <source>Update price…</source>
        <translation>価格を更新…</translation>
    </message>
    <message>
        <source>Value vs cost</source>
        <translation>評価額と原価</translation>
    </message>
    <message>
        <source>Valued at</source>
        <translation>評価方法</translation>
    </message>
    <message>
        <source>Valued at cost, so there is no price to keep up to date. A valuation you type is shown here for information only; the books keep cost until it is sold.</source>
        <translation>原価で評価しているため、更新する価格はありません。入力した評価額は参考としてここに表示されるだけで、売却まで帳簿は原価のままです。</translation>
    </message>
    <message>
        <source>Valued at cost: the books keep %@ until it is sold or matures. The price is shown for information and changes nothing, so it never warns when old.</source>
        <translation>原価で評価：売却または満期まで帳簿は %@ のままです。価格は参考表示で何も変えないため、古くなっても警告しません。</translation>
    </message>
    <message>
        <source>What you paid · no market price</source>
        <translation>支払額 · 市場価格なし</translation>
    </message>
    <message>
        <source>What you paid, with fees</source>
        <translation>支払額（手数料込み）</translation>
    </message>
    <message>
        <source>Where held</source>
        <translation>保管先</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>独自のグループ</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>枚</translation>
    </message>
    <message>
        <source>face value</source>
        <translation>額面</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>参考</translation>
    </message>
    <message>
        <source>gain %@</source>
        <translation>実現益 %@</translation>
    </message>
    <message>
        <source>interest so far</source>
        <translation>これまでの利息</translation>
    </message>
    <message>
        <source>loss %@</source>
        <translation>実現損 %@</translation>
    </message>
    <message>
        <source>matures %@</source>
        <translation>満期 %@</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>価格なし</translation>
    </message>
    <message>
        <source>no trades yet</source>
        <translation>取引なし</translation>
    </message>
    <message>
        <source>not booked</source>
        <translation>未計上</translation>
    </message>
    <message>
        <source>on %@ cost</source>
        <translation>原価 %@ に対して</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>オンス</translation>
    </message>
    <message>
        <source>paid %@</source>
        <translation>%@ に支払い</translation>
    </message>
    <message>
        <source>paid at maturity</source>
        <translation>満期時に支払い</translation>
    </message>
    <message>
        <source>prices as of %@</source>
        <translation>%@ 時点の価格</translation>
    </message>
    <message>
        <source>property</source>
        <translation>物件</translation>
    </message>
    <message>
        <source>realized</source>
        <translation>実現</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>株</translation>
    </message>
    <message>
        <source>sold out %@</source>
        <translation>%@ に売却済み</translation>
    </message>
    <message>
        <source>units</source>
        <translation>口</translation>
    </message>
    <message>
        <source>what you paid</source>
        <translation>支払額</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>枚</translation>
    </message>
    <message>
        <source>share</source>
        <translation>株</translation>
    </message>
    <message>
        <source>%@ held</source>
        <translation>%@ 保有</translation>
    </message>
    <message>
        <source>%@ held on %@</source>
        <translation>%@ 保有（%@）</translation>
    </message>
    <message>
        <source>%@ · from Settings › Currencies</source>
        <translation>%@ · 設定 › 通貨 から</translation>
    </message>
    <message>
        <source>+ New holding…</source>
        <translation>+ 新しい保有資産…</translation>
    </message>
    <message>
        <source>2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split</source>
        <translation>2対1の分割なら 2、1対10の併合なら 0.1</translation>
    </message>
    <message>
        <source>A split changes how many units you hold, not what they cost. No entry is posted.</source>
        <translation>分割で変わるのは保有数で、原価は変わりません。仕訳は計上されません。</translation>
    </message>
    <message>
        <source>Add what you held</source>
        <translation>保有分を追加</translation>
    </message>
    <message>
        <source>After: %@</source>
        <translation>取引後：%@</translation>
    </message>
    <message>
        <source>After: %@ · average %@</source>
        <translation>取引後：%@ · 平均 %@</translation>
    </message>
    <message>
        <source>After: %@ · average stays %@</source>
        <translation>取引後：%@ · 平均は %@ のまま</translation>
    </message>
    <message>
        <source>Already held at the start</source>
        <translation>開始時点の保有</translation>
    </message>
    <message>
        <source>Bought more %@</source>
        <translation>%@ を買い増し</translation>
    </message>
    <message>
        <source>Choose holding</source>
        <translation>保有資産を選択</translation>
    </message>
    <message>
        <source>Cost of %@ · %@, %@ each</source>
        <translation>%@ の原価 · %@、1 単位 %@</translation>
    </message>
    <message>
        <source>Cost of what you sell</source>
        <translation>売却分の原価</translation>
    </message>
    <message>
        <source>Couldn’t record the sale</source>
        <translation>売却を記録できませんでした</translation>
    </message>
    <message>
        <source>Dr %@ · Cr opening balance equity</source>
        <translation>借方 %@ · 貸方 期首残高調整</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>手数料</translation>
    </message>
    <message>
        <source>Fees, added to the cost</source>
        <translation>手数料（原価に加算）</translation>
    </message>
    <message>
        <source>Fix the quantity</source>
        <translation>数量を修正してください</translation>
    </message>
    <message>
        <source>Fix the quantity to record the sale</source>
        <translation>売却を記録するには数量を修正してください</translation>
    </message>
    <message>
        <source>Gross amount</source>
        <translation>総額</translation>
    </message>
    <message>
        <source>In %@ at %@</source>
        <translation>%@ 換算（%@）</translation>
    </message>
    <message>
        <source>In the books at</source>
        <translation>帳簿上の金額</translation>
    </message>
    <message>
        <source>More than the %@ held</source>
        <translation>保有する %@ を超えています</translation>
    </message>
    <message>
        <source>New units per old one</source>
        <translation>旧 1 単位あたりの新単位</translation>
    </message>
    <message>
        <source>No entry: units change, cost stays</source>
        <translation>仕訳なし：単位数が変わり、原価はそのまま</translation>
    </message>
    <message>
        <source>No rate for this date</source>
        <translation>この日付のレートはありません</translation>
    </message>
    <message>
        <source>Optional. Valued at market, it goes in at this value; the difference from what you paid is opening equity, not a gain this year.</source>
        <translation>任意。時価評価の場合はこの金額で計上され、支払額との差は期首の純資産となり、今年の損益にはなりません。</translation>
    </message>
    <message>
        <source>Other investments</source>
        <translation>その他の投資</translation>
    </message>
    <message>
        <source>Paid (% of face)</source>
        <translation>支払（額面の%）</translation>
    </message>
    <message>
        <source>Paid into the bank</source>
        <translation>銀行に入金</translation>
    </message>
    <message>
        <source>Paid per %@</source>
        <translation>%@ あたりの支払額</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>預け入れ</translation>
    </message>
    <message>
        <source>Price (% of face)</source>
        <translation>価格（額面の%）</translation>
    </message>
    <message>
        <source>Price per %@</source>
        <translation>%@ あたりの価格</translation>
    </message>
    <message>
        <source>Proceeds · %@ × %@</source>
        <translation>売却代金 · %@ × %@</translation>
    </message>
    <message>
        <source>Record a split</source>
        <translation>株式分割を記録</translation>
    </message>
    <message>
        <source>Record sale</source>
        <translation>売却を記録</translation>
    </message>
    <message>
        <source>Record the missing buy…</source>
        <translation>不足している購入を記録…</translation>
    </message>
    <message>
        <source>Reinvested</source>
        <translation>再投資</translation>
    </message>
    <message>
        <source>Sell all %@</source>
        <translation>%@ をすべて売却</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>追加単位数</translation>
    </message>
    <message>
        <source>Units held</source>
        <translation>保有単位数</translation>
    </message>
    <message>
        <source>What they cost stays the same; the average cost per unit changes.</source>
        <translation>原価は変わらず、1 単位あたりの平均原価が変わります。</translation>
    </message>
    <message>
        <source>What you owned before these books began. It goes in against opening balance equity: no cash moves and no gain shows in your first month.</source>
        <translation>この帳簿を始める前から保有していたもの。期首残高調整を相手に計上され、現金は動かず、最初の月に損益は出ません。</translation>
    </message>
    <message>
        <source>Worth on that date (%@)</source>
        <translation>その日の評価額（%@）</translation>
    </message>
    <message>
        <source>You can sell at most %@ on %@. If your broker shows more, a buy is missing: record it first, then the sale.</source>
        <translation>売却できるのは最大 %@（%@ 時点）です。証券会社の表示が多い場合は購入の記録漏れがあるので、先にそれを記録してから売却してください。</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>支払額</translation>
    </message>
    <message>
        <source>average %@</source>
        <translation>平均 %@</translation>
    </message>
    <message>
        <source>average of what you paid</source>
        <translation>支払額の平均</translation>
    </message>
    <message>
        <source>last price %@ on %@</source>
        <translation>直近の価格 %@（%@）</translation>
    </message>
    <message>
        <source>less %@ fees</source>
        <translation>手数料 %@ を差し引き</translation>
    </message>
    <message>
        <source>oldest first</source>
        <translation>古い順</translation>
    </message>
    <message>
        <source>priced in %@</source>
        <translation>%@ 建て</translation>
    </message>
    <message>
        <source>typed for this trade</source>
        <translation>この取引で入力</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>%（年）</translation>
    </message>
    <message>
        <source>%@ use cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ は既定で原価評価です（投資の設定で変更）。売却まで支払額のままです。</translation>
    </message>
    <message>
        <source>%@ use market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ は既定で時価評価です（投資の設定で変更）。時価は毎月末に再評価されます。</translation>
    </message>
    <message>
        <source>A broker, exchange, bank, wallet or safe box</source>
        <translation>証券会社、取引所、銀行、ウォレット、貸金庫など</translation>
    </message>
    <message>
        <source>Add holding</source>
        <translation>保有資産を追加</translation>
    </message>
    <message>
        <source>At maturity</source>
        <translation>満期時</translation>
    </message>
    <message>
        <source>Couldn’t save the holding</source>
        <translation>保有資産を保存できませんでした</translation>
    </message>
    <message>
        <source>Edit holding · %@</source>
        <translation>保有資産を編集 · %@</translation>
    </message>
    <message>
        <source>Every digit is kept: 7.125 stays 7.125.</source>
        <translation>すべての桁を保持します：7.125 は 7.125 のままです。</translation>
    </message>
    <message>
        <source>Fixed once it has trades.</source>
        <translation>取引があると変更できません。</translation>
    </message>
    <message>
        <source>Group (optional)</source>
        <translation>グループ（任意）</translation>
    </message>
    <message numerus="yes">
        <source>Locked: it has %ld trades</source>
        <translation>
            <numerusform>ロック中：取引が %ld 件あります</numerusform>
        </translation>
    </message>
    <message>
        <source>Locked: it has 1 trade</source>
        <translation>ロック中：取引が 1 件あります</translation>
    </message>
    <message>
        <source>Made for you the first time, under 1600 Investments.</source>
        <translation>初回に 1600 投資その他の資産 の下に自動で作成されます。</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>支払い</translation>
    </message>
    <message>
        <source>Something you own that has a price or a value. Then record the buy, or the amount you already held.</source>
        <translation>価格や価値のある保有物です。続けて購入、またはすでに保有していた数量を記録してください。</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>年2回</translation>
    </message>
    <message>
        <source>e.g. Apple</source>
        <translation>例：Apple</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>購入</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>売却</translation>
    </message>
    <message>
        <source>%ld of %ld changed</source>
        <translation>%ld / %ld 件を変更</translation>
    </message>
    <message>
        <source>Ask your agent: “Update my investment prices for today.” It looks them up with its own web tools and fills them in for you to check.</source>
        <translation>エージェントに「今日の投資価格を更新して」と頼むと、自分の Web ツールで調べて入力するので、確認してください。</translation>
    </message>
    <message>
        <source>Couldn’t save the prices</source>
        <translation>価格を保存できませんでした</translation>
    </message>
    <message>
        <source>It is valued at cost, so this price is shown for information and changes nothing in the books.</source>
        <translation>原価で評価しているため、この価格は参考表示で帳簿は何も変わりません。</translation>
    </message>
    <message>
        <source>Month end revalues holdings at market with these prices.</source>
        <translation>月末にこれらの価格で時価評価の保有資産を再評価します。</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>新しい価格</translation>
    </message>
    <message>
        <source>Not listed: 1 holding valued at cost (%@).</source>
        <translation>一覧外：原価評価の保有資産 1 件（%@）。</translation>
    </message>
    <message>
        <source>Prices dated</source>
        <translation>価格の日付</translation>
    </message>
    <message numerus="yes">
        <source>Save %ld prices</source>
        <translation>
            <numerusform>%ld 件の価格を保存</numerusform>
        </translation>
    </message>
    <message>
        <source>Save 1 price</source>
        <translation>1 件の価格を保存</translation>
    </message>
    <message>
        <source>Save prices</source>
        <translation>価格を保存</translation>
    </message>
    <message>
        <source>Their price changes nothing in the books; set one from the holding’s panel if you want to see it.</source>
        <translation>その価格は帳簿に影響しません。表示したい場合は保有資産のパネルから設定してください。</translation>
    </message>
    <message>
        <source>Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your agent looks them up.</source>
        <translation>時価評価の各保有資産の今日の価格です。Kelvo は価格を自動取得しません。入力するか、エージェントが調べます。</translation>
    </message>
    <message>
        <source>Update price · %@</source>
        <translation>価格を更新 · %@</translation>
    </message>
    <message>
        <source>%@ bought at %@</source>
        <translation>%@ を %@ で購入</translation>
    </message>
    <message>
        <source>1600 Investments · one account per type you use</source>
        <translation>1600 投資その他の資産 · 使う種類ごとに 1 勘定</translation>
    </message>
    <message>
        <source>4800 Investment income · dividends, coupons, interest, staking, rent</source>
        <translation>4800 投資収益 · 配当・利札・利息・ステーキング・家賃</translation>
    </message>
    <message>
        <source>7100 Realized gains and losses · 7200 Unrealized gains and losses</source>
        <translation>7100 実現損益 · 7200 評価損益</translation>
    </message>
    <message>
        <source>Accounts it uses</source>
        <translation>使う勘定</translation>
    </message>
    <message>
        <source>Always cost · no price</source>
        <translation>常に原価 · 価格なし</translation>
    </message>
    <message>
        <source>Average · cost %@ each</source>
        <translation>平均 · 1 単位 %@</translation>
    </message>
    <message>
        <source>Average: every unit cost the average of what you paid. Oldest first: a sale uses the earliest purchases first (FIFO).</source>
        <translation>平均：各単位の原価は支払額の平均です。古い順：売却は最も早い購入から充てます（FIFO）。</translation>
    </message>
    <message>
        <source>Example: %@, %@; sell %@</source>
        <translation>例：%@、%@、%@ を売却</translation>
    </message>
    <message>
        <source>How holdings are valued in your books. Changes apply from the next revaluation; closed months stay as they were.</source>
        <translation>帳簿での保有資産の評価方法です。変更は次の再評価から適用され、締めた月はそのままです。</translation>
    </message>
    <message>
        <source>Market value: revalued at each month end, unrealized gains in 7200. Cost: kept at what you paid until sold; its price is shown for information and never warns when old. A holding can override its type.</source>
        <translation>時価：毎月末に再評価し、評価損益は 7200。原価：売却まで支払額のまま。価格は参考表示で、古くなっても警告しません。保有資産ごとに種類の設定を上書きできます。</translation>
    </message>
    <message>
        <source>then</source>
        <translation>続いて</translation>
    </message>
    <message>
        <source>New holding here</source>
        <translation>ここに新しい保有資産</translation>
    </message>
    <message>
        <source>Rename and merge</source>
        <translation>名前を変更して統合</translation>
    </message>
    <message>
        <source>Rename “%@”</source>
        <translation>「%@」の名前を変更</translation>
    </message>
    <message>
        <source>Rename “%@”…</source>
        <translation>「%@」の名前を変更…</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld holdings. You can undo it in Activity.</source>
        <translation>
            <numerusform>保有資産 %ld 件すべてで名前を変更します。アクティビティで元に戻せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its holding. You can undo it in Activity.</source>
        <translation>その保有資産で名前を変更します。アクティビティで元に戻せます。</translation>
    </message>
    <message>
        <source>“%@” is already used by 1 holding: the two become one.</source>
        <translation>「%@」はすでに保有資産 1 件で使われています。2 つは 1 つになります。</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>「%@」を追加</translation>
    </message>
    <message>
        <source>Find or add where it’s held</source>
        <translation>保管先を検索または追加</translation>
    </message>
    <message>
        <source>Holdings held at the same place group together on Investments.</source>
        <translation>同じ保管先の保有資産は「投資」でまとめて表示されます。</translation>
    </message>
    <message>
        <source>No groups yet. Type a name, e.g. Company treasury.</source>
        <translation>まだグループはありません。名前を入力してください（例：会社の資金）。</translation>
    </message>
    <message>
        <source>Nothing yet. Type a broker, bank or wallet to add it.</source>
        <translation>まだありません。証券会社、銀行、ウォレットを入力して追加してください。</translation>
    </message>
    <message>
        <source>+ Cash</source>
        <translation>+ 現預金</translation>
    </message>
    <message>
        <source>+ Investments at market</source>
        <translation>+ 投資（時価）</translation>
    </message>
    <message>
        <source>A buyer’s offer, your last funding round, or any figure you trust.</source>
        <translation>買い手の提示額、直近の資金調達ラウンド、または信頼できる任意の金額。</translation>
    </message>
    <message>
        <source>Add cash and take off what the company owes (what an owner would get)</source>
        <translation>現預金を加え、会社の負債を差し引く（オーナーの取り分）</translation>
    </message>
    <message>
        <source>Add investments at market value (those at cost count at what you paid)</source>
        <translation>投資を時価で加える（原価評価のものは支払額で計上）</translation>
    </message>
    <message>
        <source>Based on</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Only shown to you. It doesn’t change your books, reports or tax.</source>
        <translation>あなただけに表示されます。帳簿、レポート、税には影響しません。</translation>
    </message>
    <message>
        <source>Remove formula</source>
        <translation>計算式を削除</translation>
    </message>
    <message>
        <source>SaaS often 3–8× ARR; services 1–2× revenue.</source>
        <translation>SaaS は年間定期収益の 3〜8 倍、サービス業は売上の 1〜2 倍が目安です。</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>What the business is worth by your own rule: the way a buyer, an investor or you would count it. Shown on Overview.</source>
        <translation>独自のルールでの事業の価値：買い手、投資家、またはあなた自身の数え方です。概要に表示されます。</translation>
    </message>
    <message>
        <source>e.g. a buyer’s offer or your last round</source>
        <translation>例：買い手の提示額や直近の調達</translation>
    </message>
    <message>
        <source>− What the company owes</source>
        <translation>− 会社の負債</translation>
    </message>
    <message>
        <source>A fixed amount</source>
        <translation>固定額</translation>
    </message>
    <message>
        <source>ARR (MRR × 12)</source>
        <translation>年間定期収益（月次定期収益 × 12）</translation>
    </message>
    <message>
        <source>Profit, last 12 months</source>
        <translation>利益（直近 12 か月）</translation>
    </message>
    <message>
        <source>Revenue, last 12 months</source>
        <translation>売上（直近 12 か月）</translation>
    </message>
    <message>
        <source>%@ next</source>
        <translation>次は %@</translation>
    </message>
    <message>
        <source>A brand of %@. Only what you fill in here prints; the tax ID can come from Business.</source>
        <translation>%@ のブランドです。ここに入力したものだけが印刷されます。税番号は「事業者」から使えます。</translation>
    </message>
    <message>
        <source>Add brand</source>
        <translation>ブランドを追加</translation>
    </message>
    <message>
        <source>Add details for another currency</source>
        <translation>別の通貨の口座情報を追加</translation>
    </message>
    <message>
        <source>Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always shows your workspace.</source>
        <translation>形は自由で、このブランドの請求書に印刷されます。ブランドにはアプリアイコンがなく、サイドバーには常にワークスペースが表示されます。</translation>
    </message>
    <message>
        <source>Brand colour · accents and the Bold band</source>
        <translation>ブランドカラー · アクセントと「ボールド」の帯</translation>
    </message>
    <message>
        <source>Couldn’t delete the brand</source>
        <translation>ブランドを削除できませんでした</translation>
    </message>
    <message>
        <source>Couldn’t save the brand</source>
        <translation>ブランドを保存できませんでした</translation>
    </message>
    <message>
        <source>Delete brand</source>
        <translation>ブランドを削除</translation>
    </message>
    <message>
        <source>Delete brand…</source>
        <translation>ブランドを削除…</translation>
    </message>
    <message>
        <source>Deleting a brand moves its invoices to %@. Their numbers stay.</source>
        <translation>ブランドを削除すると、その請求書は %@ に移ります。番号はそのままです。</translation>
    </message>
    <message>
        <source>Design, layout and titles</source>
        <translation>デザイン・レイアウト・タイトル</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash.</source>
        <translation>ブランドごとに請求書の番号が振られるので、DPS-0012 と FIT-0004 が重なることはありません。</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices.</source>
        <translation>ブランドごとに請求書の番号が振られます。</translation>
    </message>
    <message>
        <source>Edit in Business</source>
        <translation>「事業者」で編集</translation>
    </message>
    <message>
        <source>Exactly what prints at the top of this brand’s invoices. To name the company behind it, add that to the footer note.</source>
        <translation>このブランドの請求書の上部に印刷される内容そのものです。運営会社名を載せるには、フッターの注記に追加してください。</translation>
    </message>
    <message>
        <source>For a separate account</source>
        <translation>別の口座を使う場合</translation>
    </message>
    <message>
        <source>Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the company’s tax ID prints too.</source>
        <translation>請求書にはブランド自身の名前・ロゴ・連絡先が表示されます。会社の税番号も印刷するかはブランドごとに選べます。</translation>
    </message>
    <message>
        <source>It has no invoices yet.</source>
        <translation>まだ請求書はありません。</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.</source>
        <translation>
            <numerusform>請求書 %ld 件は %@ に移り、番号はそのままです。「アクティビティ」で元に戻せます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Its invoice moves to %@ and keeps its number. You can undo this in Activity.</source>
        <translation>請求書は %@ に移り、番号はそのままです。「アクティビティ」で元に戻せます。</translation>
    </message>
    <message>
        <source>Its own bank details</source>
        <translation>独自の口座情報</translation>
    </message>
    <message>
        <source>Main · from Business</source>
        <translation>メイン · 事業者から</translation>
    </message>
    <message>
        <source>New brand</source>
        <translation>新しいブランド</translation>
    </message>
    <message>
        <source>New invoices take the customer’s last brand, otherwise %@, your main brand.</source>
        <translation>新しい請求書には顧客の直近のブランドが使われ、なければメインブランドの %@ になります。</translation>
    </message>
    <message>
        <source>Next invoice: %@</source>
        <translation>次の請求書：%@</translation>
    </message>
    <message>
        <source>No bank details yet</source>
        <translation>口座情報はまだありません</translation>
    </message>
    <message>
        <source>Off leaves them off this brand’s invoices. Most countries expect them on invoices that charge tax.</source>
        <translation>オフにすると、このブランドの請求書には印刷されません。税を請求する請求書には、多くの国で記載が求められます。</translation>
    </message>
    <message>
        <source>One company, several brands</source>
        <translation>1 つの会社、複数のブランド</translation>
    </message>
    <message>
        <source>Optional, e.g. the shop or studio</source>
        <translation>任意。例：店舗やスタジオ</translation>
    </message>
    <message>
        <source>Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep the brand of what they come from.</source>
        <translation>請求書ごとにブランドを選びます。見積書・クレジットノート・定期請求書は、元になったもののブランドを引き継ぎます。</translation>
    </message>
    <message>
        <source>Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill in prints; nothing is taken from Business.</source>
        <translation>このブランドの請求書の顧客欄の横かフッターに印刷されます。入力したものだけが印刷され、「事業者」からは何も引き継ぎません。</translation>
    </message>
    <message>
        <source>Products or services you sell under their own name. Each brand has its own logo, invoice design, numbers and bank details; the company behind them stays the same.</source>
        <translation>独自の名前で販売する商品やサービスです。ブランドごとにロゴ・請求書のデザイン・番号・口座情報を持てますが、運営する会社は同じです。</translation>
    </message>
    <message>
        <source>Same as %@</source>
        <translation>%@ と同じ</translation>
    </message>
    <message>
        <source>Save first, then design</source>
        <translation>保存してからデザイン</translation>
    </message>
    <message>
        <source>Show the company’s tax ID and registration number</source>
        <translation>会社の税番号と登録番号を表示</translation>
    </message>
    <message>
        <source>The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own workspace.</source>
        <translation>請求書の一覧はブランドで絞り込めます。損益計算書を分けたい場合は、ブランドを別のワークスペースで管理してください。</translation>
    </message>
    <message>
        <source>e.g. FIT-</source>
        <translation>例：FIT-</translation>
    </message>
    <message>
        <source>e.g. fitstudio.example</source>
        <translation>例：fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. hello@fitstudio.example</source>
        <translation>例：hello@fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. Fit Studio</source>
        <translation>例：フィットスタジオ</translation>
    </message>
    <message>
        <source>same bank as %@</source>
        <translation>%@ と同じ口座</translation>
    </message>
    <message>
        <source>%@ is in a closed period.</source>
        <translation>%@ は締め済みの期間です。</translation>
    </message>
    <message>
        <source>%@ is in a closed period. Pick a later date, or reopen the books.</source>
        <translation>%@ は締め済みの期間です。それより後の日付を選ぶか、帳簿を再度開いてください。</translation>
    </message>
    <message>
        <source>%@ · skipped</source>
        <translation>%@ · スキップ</translation>
    </message>
    <message numerus="yes">
        <source>%ld columns</source>
        <translation>
            <numerusform>%ld 列</numerusform>
        </translation>
    </message>
    <message>
        <source>A CSV from your broker or exchange. Tell Kelvo what each column means once; it remembers for files that look the same.</source>
        <translation>証券会社または取引所の CSV です。各列の意味を一度 Kelvo に伝えれば、同じ形式のファイルでは覚えています。</translation>
    </message>
    <message>
        <source>A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell more than was held waits for you: add the missing buy first, then import again.</source>
        <translation>帳簿にすでにある行（同じ保有資産・日付・種類・数量）はスキップされます。保有数を超えて売る行は保留されます。足りない購入を先に記録してから、もう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Already in the books</source>
        <translation>帳簿に記録済み</translation>
    </message>
    <message>
        <source>Buy %@ at %@</source>
        <translation>%@ を %@ で購入</translation>
    </message>
    <message>
        <source>Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange</source>
        <translation>証券会社または取引所からダウンロードした取引・アクティビティのファイル（CSV または Excel）を選んでください</translation>
    </message>
    <message>
        <source>Couldn’t import the trades</source>
        <translation>取引をインポートできませんでした</translation>
    </message>
    <message>
        <source>Each row becomes a trade with its own entry, in date order. Nothing is posted until you import; undo it all from Activity.</source>
        <translation>各行が日付順に、それぞれの仕訳を持つ取引になります。インポートするまで何も記帳されません。アクティビティからすべて取り消せます。</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>最初の行</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld trades</source>
        <translation>
            <numerusform>%ld 件の取引をインポート</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 trade</source>
        <translation>1 件の取引をインポート</translation>
    </message>
    <message>
        <source>In %@, but %@ is in %@.</source>
        <translation>%@ ですが、%@ は %@ です。</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>ファイル内</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download your trades from the broker as one of those and try again.</source>
        <translation>Kelvo は CSV と Excel のファイルを読み込みます。証券会社からどちらかの形式で取引をダウンロードして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Means</source>
        <translation>意味</translation>
    </message>
    <message>
        <source>Money moved through</source>
        <translation>資金の経由口座</translation>
    </message>
    <message>
        <source>More than the %@ held then. Is a buy missing from the file?</source>
        <translation>当時の保有数 %@ を超えています。ファイルに購入が抜けていませんか？</translation>
    </message>
    <message>
        <source>Needs a %@ rate on %@: add it in Settings → Currencies.</source>
        <translation>%@ の %@ のレートが必要です：設定 → 通貨で追加してください。</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>要確認</translation>
    </message>
    <message>
        <source>New holdings</source>
        <translation>新しい保有資産</translation>
    </message>
    <message>
        <source>New holdings are</source>
        <translation>新しい保有資産の種類</translation>
    </message>
    <message>
        <source>New · %@</source>
        <translation>新規 · %@</translation>
    </message>
    <message>
        <source>Review trades</source>
        <translation>取引を確認</translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above.</source>
        <translation>すでに保有している銘柄コードの行はその保有資産に加わり、新しい銘柄コードは上の種類の新しい保有資産になります。</translation>
    </message>
    <message numerus="yes">
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. %ld rows aren’t trades (totals or notes) and are left out.</source>
        <translation>
            <numerusform>すでに保有している銘柄コードの行はその保有資産に加わり、新しい銘柄コードは上の種類の新しい保有資産になります。%ld 行は取引ではない（合計またはメモ）ため除外されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. 1 row isn’t a trade (a total or a note) and is left out.</source>
        <translation>すでに保有している銘柄コードの行はその保有資産に加わり、新しい銘柄コードは上の種類の新しい保有資産になります。1 行は取引ではない（合計またはメモ）ため除外されます。</translation>
    </message>
    <message>
        <source>Same layout as last time</source>
        <translation>前回と同じレイアウト</translation>
    </message>
    <message>
        <source>Sell %@ at %@</source>
        <translation>%@ を %@ で売却</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>取引</translation>
    </message>
    <message>
        <source>What each column means</source>
        <translation>各列の意味</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>貸借対照表</translation>
    </message>
    <message>
        <source>Cash Flow Statement</source>
        <translation>キャッシュフロー計算書</translation>
    </message>
    <message>
        <source>Payables Aging</source>
        <translation>買掛金年齢表</translation>
    </message>
    <message>
        <source>Profit and Loss</source>
        <translation>損益計算書</translation>
    </message>
    <message>
        <source>Realized Gains and Investment Income</source>
        <translation>実現損益と投資収益</translation>
    </message>
    <message>
        <source>Receivables Aging</source>
        <translation>売掛金年齢表</translation>
    </message>
    <message>
        <source>Trial Balance</source>
        <translation>試算表</translation>
    </message>
    <message>
        <source>%ld × %ld px</source>
        <translation>%ld × %ld px</translation>
    </message>
    <message>
        <source>Adjust logo</source>
        <translation>ロゴを調整</translation>
    </message>
    <message>
        <source>Adjust…</source>
        <translation>調整…</translation>
    </message>
    <message>
        <source>An icon from an earlier version of Kelvo. Replace it with an image of your logo.</source>
        <translation>以前のバージョンの Kelvo のアイコンです。ロゴの画像に置き換えてください。</translation>
    </message>
    <message>
        <source>App icon from your logo</source>
        <translation>ロゴからアプリアイコンを作成</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Choose square…</source>
        <translation>正方形を選ぶ…</translation>
    </message>
    <message>
        <source>Click or drop a logo</source>
        <translation>クリックまたはロゴをドロップ</translation>
    </message>
    <message>
        <source>Crop away empty space and place your logo. The original is kept, so you can change this any time.</source>
        <translation>余白を切り取り、ロゴの位置を決めます。元の画像は保存されるので、いつでも変更できます。</translation>
    </message>
    <message>
        <source>Drag the square onto the part of your logo that should be the icon, usually the mark.</source>
        <translation>アイコンにしたいロゴの部分（通常はマーク）に正方形をドラッグしてください。</translation>
    </message>
    <message>
        <source>Drop a picture file of your logo here.</source>
        <translation>ロゴの画像ファイルをここにドロップしてください。</translation>
    </message>
    <message>
        <source>Icon &amp; colour</source>
        <translation>アイコンと色</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>そのまま</translation>
    </message>
    <message>
        <source>No logo yet: invoices print “%@” as text.</source>
        <translation>ロゴはまだありません：請求書には「%@」が文字で印刷されます。</translation>
    </message>
    <message>
        <source>PNG, SVG or JPG · any shape</source>
        <translation>PNG、SVG、JPG · 形は自由</translation>
    </message>
    <message>
        <source>Remove white</source>
        <translation>白を除去</translation>
    </message>
    <message>
        <source>Replace the logo</source>
        <translation>ロゴを置き換え</translation>
    </message>
    <message>
        <source>Replace with an image…</source>
        <translation>画像に置き換え…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>置き換え…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Space around the logo · %ld%%</source>
        <translation>ロゴの周りの余白 · %ld%%</translation>
    </message>
    <message>
        <source>Space around the logo · %@</source>
        <translation>ロゴの周りの余白 · %@</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Square of the logo</source>
        <translation>ロゴから正方形</translation>
    </message>
    <message>
        <source>This file couldn’t be opened.</source>
        <translation>このファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.</source>
        <translation>このファイルは読み取れる画像ではありません。ロゴの PNG、JPG、SVG を選んでください。</translation>
    </message>
    <message>
        <source>This picture couldn’t be turned into a logo. Try a PNG or JPG of it.</source>
        <translation>この画像からロゴを作れませんでした。PNG か JPG で試してください。</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.</source>
        <translation>この画像は大きすぎます。25 MB 未満、各辺 12,000 ピクセル以下のファイルを選んでください。</translation>
    </message>
    <message>
        <source>Tile background</source>
        <translation>タイルの背景</translation>
    </message>
    <message>
        <source>Trim empty space</source>
        <translation>余白を切り取る</translation>
    </message>
    <message>
        <source>Use as app icon</source>
        <translation>アプリアイコンに使う</translation>
    </message>
    <message>
        <source>Use the whole logo</source>
        <translation>ロゴ全体を使う</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>横長</translation>
    </message>
    <message>
        <source>Your logo is square, so it is the app icon unless you cut a square from it. To use an icon and colour instead, remove the logo.</source>
        <translation>ロゴが正方形なので、正方形を切り出さない限りそれがアプリアイコンになります。アイコンと色を使うには、ロゴを削除してください。</translation>
    </message>
    <message>
        <source>Free [shape]</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>%@ · main brand</source>
        <translation>%@ · メインブランド</translation>
    </message>
    <message>
        <source>Accents, the Bold band and the totals. Text on a light colour prints dark by itself.</source>
        <translation>アクセント、ボールドの帯、合計に使われます。明るい色の上の文字は自動的に濃い色で印刷されます。</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print as one small line at the bottom of every page.</source>
        <translation>住所、電話、メール、税番号は各ページの下部に小さな1行で印刷されます。</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print under “From”, beside the customer.</source>
        <translation>住所、電話、メール、税番号は顧客の横の「差出人」の下に印刷されます。</translation>
    </message>
    <message>
        <source>Always on when there’s no logo.</source>
        <translation>ロゴがないときは常にオンです。</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is square.</source>
        <translation>自動は形を読み取ります：このロゴは正方形です。</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is wide.</source>
        <translation>自動は形を読み取ります：このロゴは横長です。</translation>
    </message>
    <message>
        <source>Beside customer</source>
        <translation>顧客の横</translation>
    </message>
    <message>
        <source>Brand identity</source>
        <translation>ブランドアイデンティティ</translation>
    </message>
    <message>
        <source>Change the logo in Brands</source>
        <translation>ブランドでロゴを変更</translation>
    </message>
    <message>
        <source>Change the logo in Business</source>
        <translation>事業者でロゴを変更</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>ゆったり</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
    <message>
        <source>Design hours · website</source>
        <translation>デザイン作業時間 · ウェブサイト</translation>
    </message>
    <message>
        <source>Design work</source>
        <translation>デザイン作業</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>割引</translation>
    </message>
    <message>
        <source>Document titles</source>
        <translation>書類のタイトル</translation>
    </message>
    <message>
        <source>Each invoice follows its own language. A fixed style would write every invoice of %@ that way, whatever its language.</source>
        <translation>各請求書はそれぞれの言語に従います。固定のスタイルにすると、%@ のすべての請求書が言語にかかわらずその書き方になります。</translation>
    </message>
    <message>
        <source>Fits long names, addresses and many lines.</source>
        <translation>長い名前や住所、多くの行にも収まります。</translation>
    </message>
    <message>
        <source>Follow the language</source>
        <translation>言語に合わせる</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>フッター</translation>
    </message>
    <message>
        <source>From your logo</source>
        <translation>ロゴから</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>実寸</translation>
    </message>
    <message>
        <source>Hosting · 1 year</source>
        <translation>ホスティング · 1年</translation>
    </message>
    <message>
        <source>How amounts are written on this brand’s invoices. By default they follow each invoice’s language.</source>
        <translation>このブランドの請求書での金額の書き方です。標準では各請求書の言語に従います。</translation>
    </message>
    <message>
        <source>How invoices from %@ look. Each brand can have its own.</source>
        <translation>%@ の請求書の見た目です。ブランドごとに設定できます。</translation>
    </message>
    <message>
        <source>Kelvo default</source>
        <translation>Kelvo の標準</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>次のページ</translation>
    </message>
    <message>
        <source>No logo yet. Invoices print the name.</source>
        <translation>まだロゴがありません。請求書には名前が印刷されます。</translation>
    </message>
    <message>
        <source>No logo, only an icon. Auto prints the name; Square prints the icon.</source>
        <translation>ロゴはなく、アイコンのみです。自動では名前、正方形ではアイコンが印刷されます。</translation>
    </message>
    <message>
        <source>Off because the logo already shows the name.</source>
        <translation>ロゴに名前が含まれるためオフです。</translation>
    </message>
    <message>
        <source>On invoices</source>
        <translation>請求書での表示</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email.</source>
        <translation>各請求書の下部、線の上に印刷されます。空欄にするとメールアドレス付きのお礼文になります。</translation>
    </message>
    <message>
        <source>Product photo session</source>
        <translation>商品撮影</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Sample customer</source>
        <translation>サンプルの顧客</translation>
    </message>
    <message>
        <source>Sample invoice</source>
        <translation>サンプルの請求書</translation>
    </message>
    <message>
        <source>Sample invoice · A4</source>
        <translation>サンプルの請求書 · A4</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>区切り記号</translation>
    </message>
    <message>
        <source>Show the brand name next to the logo</source>
        <translation>ロゴの横にブランド名を表示</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>The app’s own screens keep Settings › Language &amp; region › Numbers.</source>
        <translation>アプリ自体の画面は 設定 › 言語と地域 › 数値 に従います。</translation>
    </message>
    <message>
        <source>This style writes every invoice of %@ that way, whatever its language.</source>
        <translation>このスタイルでは、%@ のすべての請求書が言語にかかわらずその書き方になります。</translation>
    </message>
    <message>
        <source>Turn off when your logo already spells the name.</source>
        <translation>ロゴに名前が含まれている場合はオフにします。</translation>
    </message>
    <message>
        <source>Under line</source>
        <translation>行の下</translation>
    </message>
    <message>
        <source>What each document is called in this language. The preview prints in it too. Leave empty for Kelvo’s word.</source>
        <translation>この言語での各書類の呼び名です。プレビューもこの言語で印刷されます。空欄にすると Kelvo の標準の語になります。</translation>
    </message>
    <message>
        <source>e.g. Thank you for your business.</source>
        <translation>例：ご利用ありがとうございます。</translation>
    </message>
    <message numerus="yes">
        <source>hrs</source>
        <translation>
            <numerusform>時間</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sessions</source>
        <translation>
            <numerusform>回</numerusform>
        </translation>
    </message>
    <message>
        <source>· change in Text</source>
        <translation>· テキストで変更</translation>
    </message>
    <message>
        <source>“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that title. Many businesses choose “Invoice” so customers don’t mix the two up.</source>
        <translation>「Faktur Pajak」は e-Faktur で発行される公式の税務請求書で、Kelvo がこのタイトルを印刷することはありません。顧客が両者を混同しないよう「Invoice」を選ぶ事業者が多くいます。</translation>
    </message>
    <message>
        <source>Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and a gain of %@.</source>
        <translation>原価法：平均（投資の設定による）。古い順なら原価は %@、損益は %@ になります。</translation>
    </message>
    <message>
        <source>Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a gain of %@.</source>
        <translation>原価法：古い順（投資の設定による）。平均なら原価は %@、損益は %@ になります。</translation>
    </message>
    <message>
        <source>Differs from the account balance by %@</source>
        <translation>口座残高との差額 %@</translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation>保有資産</translation>
    </message>
    <message>
        <source>Its balance moves only through trades and month-end revaluation on Investments.</source>
        <translation>この残高は、投資での取引と月末の再評価によってのみ変わります。</translation>
    </message>
    <message>
        <source>Matches the account balance</source>
        <translation>口座残高と一致</translation>
    </message>
    <message>
        <source>Open on Investments</source>
        <translation>投資で開く</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <translation>アイコンを選ぶ</translation>
    </message>
    <message>
        <source>No logo yet? Pick an icon and a color. You can upload an image anytime.</source>
        <translation>ロゴがまだありませんか？アイコンと色を選んでください。画像はいつでもアップロードできます。</translation>
    </message>
    <message>
        <source>PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too.</source>
        <translation>PNG、JPG、SVG に対応し、正方形が最適です。サイドバー、請求書、レポートに表示されます。ここにファイルをドロップすることもできます。</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>画像をアップロード</translation>
    </message>
    <message>
        <source>%@ uses cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ は既定で原価評価です（投資の設定で変更）。売却まで支払額のままです。</translation>
    </message>
    <message>
        <source>%@ uses market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ は既定で時価評価です（投資の設定で変更）。時価は毎月末に再評価されます。</translation>
    </message>
    <message>
        <source>Boxed, amount in words</source>
        <translation>罫線枠、金額を文字で</translation>
    </message>
    <message>
        <source>Brand colour band</source>
        <translation>ブランドカラーの帯</translation>
    </message>
    <message>
        <source>Compact, many lines</source>
        <translation>コンパクト、多くの行</translation>
    </message>
    <message>
        <source>Ruled and neutral</source>
        <translation>罫線入りで控えめ</translation>
    </message>
    <message>
        <source>Serif, lots of space</source>
        <translation>セリフ体、ゆったり余白</translation>
    </message>
    <message>
        <source>%@ is reading the report…</source>
        <translation>%@ がレポートを読んでいます…</translation>
    </message>
    <message>
        <source>Analysis [report]</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Chat [report]</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Get a plain-language read of this report</source>
        <translation>このレポートをわかりやすく読み解く</translation>
    </message>
    <message>
        <source>Include in export</source>
        <translation>書き出しに含める</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>再生成</translation>
    </message>
    <message>
        <source>Replaces this analysis, including your edits</source>
        <translation>編集内容も含めてこの分析を置き換えます</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>What changed, what to watch and what to do next. You can edit it, and include it in the PDF.</source>
        <translation>何が変わったか、何に注意すべきか、次に何をすべきか。編集して PDF に含めることもできます。</translation>
    </message>
    <message>
        <source>What’s sent</source>
        <translation>送信される内容</translation>
    </message>
    <message>
        <source>Any other MCP app</source>
        <translation>その他の MCP アプリ</translation>
    </message>
    <message>
        <source>Connect an app</source>
        <translation>アプリを接続</translation>
    </message>
    <message>
        <source>Connect once: agents reach every workspace in your list, so switching books never needs a reconnect. Each app can have full access, read only, or be off.</source>
        <translation>接続は一度だけ：エージェントはリスト内のすべてのワークスペースにアクセスできるため、帳簿を切り替えても再接続は不要です。各アプリはフルアクセス、読み取り専用、オフのいずれかにできます。</translation>
    </message>
    <message>
        <source>Hidden from agents</source>
        <translation>エージェントに非表示</translation>
    </message>
    <message>
        <source>Hide setup</source>
        <translation>設定を隠す</translation>
    </message>
    <message>
        <source>Lines in these accounts show only totals to agents</source>
        <translation>これらの勘定の明細はエージェントには合計のみ表示されます</translation>
    </message>
    <message>
        <source>No app has connected yet. Use “Connect an app”, then ask it something about your books.</source>
        <translation>まだ接続したアプリはありません。「アプリを接続」を使ってから、帳簿について何か尋ねてみてください。</translation>
    </message>
    <message>
        <source>Compare: [report]</source>
        <translation>比較：</translation>
    </message>
    <message>
        <source>Like-for-like dates: a period still running is compared with the same number of days.</source>
        <translation>同条件の日付：進行中の期間は同じ日数と比較されます。</translation>
    </message>
    <message>
        <source>Don’t import</source>
        <translation>読み込まない</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>買掛金</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>売掛金</translation>
    </message>
    <message>
        <source>Accrued expenses</source>
        <translation>未払費用</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>減価償却累計額</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>銀行手数料</translation>
    </message>
    <message>
        <source>Cash on hand</source>
        <translation>現金</translation>
    </message>
    <message>
        <source>Client work</source>
        <translation>受託業務売上高</translation>
    </message>
    <message>
        <source>Contractors</source>
        <translation>外注費</translation>
    </message>
    <message>
        <source>Cost of goods sold</source>
        <translation>商品売上原価</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>クレジットカード</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>流動資産</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>流動負債</translation>
    </message>
    <message>
        <source>Customer deposits</source>
        <translation>前受金</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>減価償却費</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>工具器具備品</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>非課税</translation>
    </message>
    <message>
        <source>Exempt or zero-rated</source>
        <translation>非課税・免税</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>固定資産</translation>
    </message>
    <message>
        <source>Foreign exchange gain/loss</source>
        <translation>為替差損益</translation>
    </message>
    <message>
        <source>Home office</source>
        <translation>自宅事務所費</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>棚卸資産</translation>
    </message>
    <message>
        <source>Learning &amp; books</source>
        <translation>研修・図書費</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>広告宣伝費</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>雑費</translation>
    </message>
    <message>
        <source>Owner’s Equity</source>
        <translation>資本金</translation>
    </message>
    <message>
        <source>Owner’s drawings</source>
        <translation>事業主貸</translation>
    </message>
    <message>
        <source>Payment processing fees</source>
        <translation>決済手数料</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>給与手当</translation>
    </message>
    <message>
        <source>Prepaid expenses</source>
        <translation>前払費用</translation>
    </message>
    <message>
        <source>Product sales</source>
        <translation>商品売上高</translation>
    </message>
    <message>
        <source>Professional fees</source>
        <translation>支払報酬</translation>
    </message>
    <message>
        <source>Rent &amp; office</source>
        <translation>地代家賃・事務所費</translation>
    </message>
    <message>
        <source>Rent &amp; storage</source>
        <translation>地代家賃・倉庫料</translation>
    </message>
    <message>
        <source>Retained Earnings</source>
        <translation>繰越利益剰余金</translation>
    </message>
    <message>
        <source>Sales tax payable</source>
        <translation>未払売上税</translation>
    </message>
    <message>
        <source>Shipping &amp; fulfilment</source>
        <translation>荷造運賃</translation>
    </message>
    <message>
        <source>Shipping charged</source>
        <translation>送料収入</translation>
    </message>
    <message>
        <source>Software &amp; subscriptions</source>
        <translation>ソフトウェア・サブスクリプション</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>旅費交通費</translation>
    </message>
    <message>
        <source>VAT on purchases</source>
        <translation>仮払消費税</translation>
    </message>
    <message>
        <source>VAT on sales</source>
        <translation>仮受消費税</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>未払消費税</translation>
    </message>
    <message>
        <source>%@ has credit notes. Void them first.</source>
        <translation>%@ にはクレジットノートがあります。先にそれらを無効にしてください。</translation>
    </message>
    <message>
        <source>%@ has payments. Credit it instead, or remove its payments first.</source>
        <translation>%@ には支払があります。代わりにクレジットノートを作成するか、先に支払を取り除いてください。</translation>
    </message>
    <message>
        <source>%@ is issued, so it can’t be changed. Void it and draft a new one.</source>
        <translation>%@ は発行済みのため変更できません。無効にして新しく下書きしてください。</translation>
    </message>
    <message>
        <source>%@ is posted. Move it to another account or void it and record a new one; you can also edit it in Transactions.</source>
        <translation>%@ は計上済みです。別の勘定科目に移すか、無効にして新しく記録してください。取引で編集することもできます。</translation>
    </message>
    <message>
        <source>%@ is turned off for these books. You can turn it on in Settings → AI agents.</source>
        <translation>%@ はこの帳簿ではオフになっています。設定 → AI エージェント でオンにできます。</translation>
    </message>
    <message>
        <source>%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.</source>
        <translation>%@ は帳簿のこの部分を変更できません。設定 → AI エージェント で許可できます。</translation>
    </message>
    <message>
        <source>%@ isn’t issued. Delete the draft instead.</source>
        <translation>%@ は発行されていません。代わりに下書きを削除してください。</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>ファイルを添付</translation>
    </message>
    <message>
        <source>Create a workspace</source>
        <translation>ワークスペースを作成</translation>
    </message>
    <message>
        <source>Credit an invoice or bill</source>
        <translation>請求書または支払請求書のクレジットノートを作成</translation>
    </message>
    <message>
        <source>Delete a brand</source>
        <translation>ブランドを削除</translation>
    </message>
    <message>
        <source>Delete a draft entry</source>
        <translation>下書きの仕訳を削除</translation>
    </message>
    <message>
        <source>Delete a draft invoice or bill</source>
        <translation>下書きの請求書または支払請求書を削除</translation>
    </message>
    <message>
        <source>Draft a journal entry</source>
        <translation>振替仕訳を下書き</translation>
    </message>
    <message>
        <source>Draft an invoice or bill</source>
        <translation>請求書または支払請求書を下書き</translation>
    </message>
    <message>
        <source>Edit a draft entry</source>
        <translation>下書きの仕訳を編集</translation>
    </message>
    <message>
        <source>Edit a draft invoice or bill</source>
        <translation>下書きの請求書または支払請求書を編集</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>PDF を書き出す</translation>
    </message>
    <message>
        <source>File a tax return</source>
        <translation>税務申告を提出</translation>
    </message>
    <message>
        <source>Invoice a sale</source>
        <translation>売上を請求書にする</translation>
    </message>
    <message>
        <source>Issue an invoice or bill</source>
        <translation>請求書を発行または支払請求書を登録</translation>
    </message>
    <message>
        <source>List accounts</source>
        <translation>勘定科目の一覧</translation>
    </message>
    <message>
        <source>List brands</source>
        <translation>ブランドの一覧</translation>
    </message>
    <message>
        <source>List contacts</source>
        <translation>取引先の一覧</translation>
    </message>
    <message>
        <source>List holdings</source>
        <translation>保有資産の一覧</translation>
    </message>
    <message>
        <source>List import rules</source>
        <translation>取り込みルールの一覧</translation>
    </message>
    <message>
        <source>List invoices and bills</source>
        <translation>請求書と支払請求書の一覧</translation>
    </message>
    <message>
        <source>List recent changes</source>
        <translation>最近の変更の一覧</translation>
    </message>
    <message>
        <source>List recurring items</source>
        <translation>定期項目の一覧</translation>
    </message>
    <message>
        <source>List requests</source>
        <translation>依頼の一覧</translation>
    </message>
    <message>
        <source>List what’s coming up</source>
        <translation>今後の予定の一覧</translation>
    </message>
    <message>
        <source>List workspaces</source>
        <translation>ワークスペースの一覧</translation>
    </message>
    <message>
        <source>The tool’s reason, in English:</source>
        <translation>ツールが示した理由（英語）：</translation>
    </message>
    <message>
        <source>Pay a tax return</source>
        <translation>税務申告を納付</translation>
    </message>
    <message>
        <source>Post an entry</source>
        <translation>仕訳を計上</translation>
    </message>
    <message>
        <source>Propose a setup</source>
        <translation>設定を提案</translation>
    </message>
    <message>
        <source>Read a reconciliation</source>
        <translation>照合を読む</translation>
    </message>
    <message>
        <source>Read an account’s ledger</source>
        <translation>勘定科目の元帳を読む</translation>
    </message>
    <message>
        <source>Read goals and budgets</source>
        <translation>目標と予算を読む</translation>
    </message>
    <message>
        <source>Read tax returns</source>
        <translation>税務申告を読む</translation>
    </message>
    <message>
        <source>Read the setup</source>
        <translation>設定を読む</translation>
    </message>
    <message>
        <source>Read the tax summary</source>
        <translation>税の概要を読む</translation>
    </message>
    <message>
        <source>Recategorize an entry</source>
        <translation>仕訳の科目を変更</translation>
    </message>
    <message>
        <source>Reconcile an account</source>
        <translation>口座を照合</translation>
    </message>
    <message>
        <source>Record a payment</source>
        <translation>入出金を記録</translation>
    </message>
    <message>
        <source>Record a refund</source>
        <translation>返金を記録</translation>
    </message>
    <message>
        <source>Record a trade</source>
        <translation>売買を記録</translation>
    </message>
    <message>
        <source>Record journal entries</source>
        <translation>振替仕訳を記録</translation>
    </message>
    <message>
        <source>Record transactions</source>
        <translation>取引を記録</translation>
    </message>
    <message>
        <source>Remove a payment</source>
        <translation>支払を取り除く</translation>
    </message>
    <message>
        <source>Rename a holding</source>
        <translation>保有資産の名前を変更</translation>
    </message>
    <message>
        <source>Rename an account group</source>
        <translation>勘定科目グループの名前を変更</translation>
    </message>
    <message>
        <source>Revalue holdings</source>
        <translation>保有資産を再評価</translation>
    </message>
    <message>
        <source>Run a report</source>
        <translation>レポートを実行</translation>
    </message>
    <message>
        <source>Save a brand</source>
        <translation>ブランドを保存</translation>
    </message>
    <message>
        <source>Save a budget</source>
        <translation>予算を保存</translation>
    </message>
    <message>
        <source>Save a contact</source>
        <translation>取引先を保存</translation>
    </message>
    <message>
        <source>Save a goal</source>
        <translation>目標を保存</translation>
    </message>
    <message>
        <source>Save a holding</source>
        <translation>保有資産を保存</translation>
    </message>
    <message>
        <source>Save a recurring item</source>
        <translation>定期項目を保存</translation>
    </message>
    <message>
        <source>Save a scenario</source>
        <translation>シナリオを保存</translation>
    </message>
    <message>
        <source>Save an account</source>
        <translation>勘定科目を保存</translation>
    </message>
    <message>
        <source>Save an import rule</source>
        <translation>取り込みルールを保存</translation>
    </message>
    <message>
        <source>Search entries</source>
        <translation>仕訳を検索</translation>
    </message>
    <message>
        <source>Set an exchange rate</source>
        <translation>為替レートを設定</translation>
    </message>
    <message>
        <source>Set prices</source>
        <translation>価格を設定</translation>
    </message>
    <message>
        <source>That change is no longer waiting.</source>
        <translation>その変更はもう承認待ちではありません。</translation>
    </message>
    <message>
        <source>The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make this change.</source>
        <translation>チャットは質問のみモードのため、帳簿を読めますが変更はできません。この変更をさせるにはモードを切り替えてください。</translation>
    </message>
    <message>
        <source>The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again.</source>
        <translation>この変更の保存された依頼を読み取れないため、実行しませんでした。却下して、もう一度依頼してください。</translation>
    </message>
    <message>
        <source>There’s no %@ exchange rate. Add one in Settings → Currencies.</source>
        <translation>%@ の為替レートがありません。設定 → 通貨 で追加してください。</translation>
    </message>
    <message>
        <source>Update a quote</source>
        <translation>見積書を更新</translation>
    </message>
    <message>
        <source>Update the setup</source>
        <translation>設定を更新</translation>
    </message>
    <message>
        <source>Void an entry</source>
        <translation>仕訳を無効にする</translation>
    </message>
    <message>
        <source>Void an invoice or bill</source>
        <translation>請求書または支払請求書を無効にする</translation>
    </message>
    <message>
        <source>Workspace file · %@</source>
        <translation>ワークスペースファイル · %@</translation>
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
        <translation>%@ を発行</translation>
    </message>
    <message>
        <source>Make a paid invoice for %@ and void the sale</source>
        <translation>%@ の支払済み請求書を作成して売上を取り消す</translation>
    </message>
    <message>
        <source>Post %@</source>
        <translation>%@ を記帳</translation>
    </message>
    <message>
        <source>Record the payment of %@ in full</source>
        <translation>%@ の支払いを全額記録</translation>
    </message>
    <message>
        <source>Save the contact “%@”</source>
        <translation>取引先「%@」を保存</translation>
    </message>
    <message>
        <source>Void %@</source>
        <translation>%@ を無効化</translation>
    </message>
    <message>
        <source>Add the brand “%@”</source>
        <translation>ブランド「%@」を追加</translation>
    </message>
    <message>
        <source>Add the holding “%@”</source>
        <translation>保有資産「%@」を追加</translation>
    </message>
    <message>
        <source>Budget %@ a month for %@</source>
        <translation>%2$@ の予算を月 %1$@ に設定</translation>
    </message>
    <message>
        <source>Buy %@ %@ at %@</source>
        <translation>%2$@ を %3$@ で %1$@ 株購入</translation>
    </message>
    <message>
        <source>Change draft %@</source>
        <translation>下書き %@ を変更</translation>
    </message>
    <message>
        <source>Change the brand “%@”</source>
        <translation>ブランド「%@」を変更</translation>
    </message>
    <message>
        <source>Change the holding “%@”</source>
        <translation>保有資産「%@」を変更</translation>
    </message>
    <message>
        <source>Delete draft %@</source>
        <translation>下書き %@ を削除</translation>
    </message>
    <message>
        <source>Delete the brand “%@”</source>
        <translation>ブランド「%@」を削除</translation>
    </message>
    <message>
        <source>Import rule: “%@” goes to %@</source>
        <translation>読み込みルール：「%@」は %@ へ</translation>
    </message>
    <message>
        <source>Import trades from %@</source>
        <translation>%@ から取引を読み込む</translation>
    </message>
    <message>
        <source>Mark quote %@ declined</source>
        <translation>見積書 %@ を辞退にする</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed with nothing to pay</source>
        <translation>%1$@ の %2$@ からの申告を申告済みにする（納付なし）</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, not paid yet</source>
        <translation>%1$@ の %2$@ からの申告を申告済みにする（未納付）</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, paid by %@</source>
        <translation>%1$@ の %2$@ からの申告を申告済みにする（%3$@ で納付済み）</translation>
    </message>
    <message>
        <source>Move %@ from %@ to %@</source>
        <translation>%1$@ を %2$@ から %3$@ へ移動</translation>
    </message>
    <message>
        <source>Pay the %@ return from %@ from %@</source>
        <translation>%1$@ の %2$@ からの申告分を %3$@ から納付</translation>
    </message>
    <message>
        <source>Pay %@ on the %@ return from %@ from %@</source>
        <translation>%2$@ の %3$@ からの申告分に %1$@ を %4$@ から納付</translation>
    </message>
    <message>
        <source>Record a fee of %@ on %@</source>
        <translation>%2$@ の手数料 %1$@ を記録</translation>
    </message>
    <message>
        <source>Record a payment of %@ on %@</source>
        <translation>%2$@ に %1$@ の入出金を記録</translation>
    </message>
    <message>
        <source>Record a refund of %@ on %@</source>
        <translation>%2$@ の返金 %1$@ を記録</translation>
    </message>
    <message>
        <source>Record income of %@ from %@</source>
        <translation>%2$@ からの収益 %1$@ を記録</translation>
    </message>
    <message>
        <source>Record the refund due on %@</source>
        <translation>%@ の返金残額を記録</translation>
    </message>
    <message>
        <source>Remove a payment from %@</source>
        <translation>%@ から支払いを取り除く</translation>
    </message>
    <message>
        <source>Remove the goal “%@”</source>
        <translation>目標「%@」を取り除く</translation>
    </message>
    <message>
        <source>Remove the import rule “%@”</source>
        <translation>読み込みルール「%@」を取り除く</translation>
    </message>
    <message>
        <source>Remove the name “%@”</source>
        <translation>名前「%@」を削除</translation>
    </message>
    <message>
        <source>Rename “%@” to “%@”</source>
        <translation>「%@」の名前を「%@」に変更</translation>
    </message>
    <message>
        <source>Reopen quote %@</source>
        <translation>見積書 %@ を再開</translation>
    </message>
    <message>
        <source>Revalue investments at %@ prices</source>
        <translation>%@ の価格で投資を再評価</translation>
    </message>
    <message>
        <source>Revalue investments at today’s prices</source>
        <translation>今日の価格で投資を再評価</translation>
    </message>
    <message>
        <source>Save the goal “%@”</source>
        <translation>目標「%@」を保存</translation>
    </message>
    <message>
        <source>Save the recurring item “%@”</source>
        <translation>定期項目「%@」を保存</translation>
    </message>
    <message>
        <source>Save the scenario “%@”</source>
        <translation>シナリオ「%@」を保存</translation>
    </message>
    <message>
        <source>Sell %@ %@ at %@</source>
        <translation>%2$@ を %3$@ で %1$@ 株売却</translation>
    </message>
    <message numerus="yes">
        <source>Set prices for %@ holdings</source>
        <translation>
            <numerusform>保有資産 %@ 件の価格を設定</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ on %@</source>
        <translation>%4$@ の %1$@ のレートを %3$@ あたり %2$@ に設定</translation>
    </message>
    <message>
        <source>Turn quote %@ into an invoice</source>
        <translation>見積書 %@ を請求書にする</translation>
    </message>
    <message>
        <source>A backup was just made. Wait a moment and try again.</source>
        <translation>たった今バックアップを作成しました。少し待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn’t save your changes. They’re kept here until a save works.</source>
        <translation>変更を保存できませんでした。保存できるまで変更はここに残ります。</translation>
    </message>
    <message>
        <source>Import trades from a CSV file</source>
        <translation>CSV ファイルから取引を読み込む</translation>
    </message>
    <message>
        <source>Nothing used yet this month. Each provider and app you chat with shows here with its messages and costs.</source>
        <translation>今月はまだ利用がありません。チャットしたプロバイダとアプリが、メッセージ数と費用とともにここに表示されます。</translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ today</source>
        <translation>本日の %1$@ のレートを %3$@ あたり %2$@ に設定</translation>
    </message>
    <message>
        <source>The service couldn’t be reached. Check the base URL and this computer’s internet connection, then try again.</source>
        <translation>サービスに接続できませんでした。ベース URL とこのコンピュータのインターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>銀行コード</translation>
    </message>
    <message>
        <source>Branch code</source>
        <translation>支店コード</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@</source>
        <translation>借 %@ · 貸 %@</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@, %@</source>
        <translation>借 %@ · 貸 %@、%@</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>ルーティング番号</translation>
    </message>
    <message>
        <source>Sort code</source>
        <translation>ソートコード</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>売上原価</translation>
    </message>
    <message>
        <source>Long-term liabilities</source>
        <translation>固定負債</translation>
    </message>
    <message>
        <source>Operating income</source>
        <translation>営業収益</translation>
    </message>
    <message>
        <source>Other assets</source>
        <translation>その他の資産</translation>
    </message>
    <message>
        <source>%@ has entries, so it can be archived but not deleted.</source>
        <translation>%@ には仕訳があるため、アーカイブはできますが削除はできません。</translation>
    </message>
    <message>
        <source>%@ is posted. Posted entries can’t be edited or deleted.</source>
        <translation>%@ は記帳済みです。記帳済みの仕訳は編集も削除もできません。</translation>
    </message>
    <message>
        <source>Account code %@ is already used.</source>
        <translation>勘定コード %@ はすでに使われています。</translation>
    </message>
    <message>
        <source>%@ can’t be the payables account bills post to.</source>
        <translation>%@ は支払請求書を記帳する買掛金勘定にできません。</translation>
    </message>
    <message>
        <source>%@ can’t be the receivables account invoices post to.</source>
        <translation>%@ は請求書を記帳する売掛金勘定にできません。</translation>
    </message>
    <message>
        <source>%@ can’t be where exchange gains and losses are booked.</source>
        <translation>%@ は為替差損益を記帳する勘定にできません。</translation>
    </message>
    <message>
        <source>%@ can’t be your only bank account.</source>
        <translation>%@ を唯一の銀行口座にすることはできません。</translation>
    </message>
    <message>
        <source>%@ is the payables account bills post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ は支払請求書を記帳する買掛金勘定のため、削除、アーカイブ、別の種類への変更はできません。先に勘定フォームでこの役割に別の勘定を選んでください。</translation>
    </message>
    <message>
        <source>%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ は請求書を記帳する売掛金勘定のため、削除、アーカイブ、別の種類への変更はできません。先に勘定フォームでこの役割に別の勘定を選んでください。</translation>
    </message>
    <message>
        <source>%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ は為替差損益を記帳する勘定のため、削除、アーカイブ、別の種類への変更はできません。先に勘定フォームでこの役割に別の勘定を選んでください。</translation>
    </message>
    <message>
        <source>%@ is your only bank account, so it can’t be deleted, archived or changed to another type. Add another bank account first.</source>
        <translation>%@ は唯一の銀行口座のため、削除、アーカイブ、別の種類への変更はできません。先に別の銀行口座を追加してください。</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ price is %1$ld days old</source>
        <translation>
            <numerusform>%2$@ の価格は %1$ld 日前のものです</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries against the statement</source>
        <translation>
            <numerusform>%2$@ が明細書と照らして %1$ld 件の仕訳をチェックしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries that match %3$@</source>
        <translation>
            <numerusform>%2$@ が %3$@ に一致する %1$ld 件の仕訳をチェックしました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due %2$@ · %1$ld days late</source>
        <translation>
            <numerusform>期日 %2$@ · %1$ld 日遅延</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reached on %2$@, %1$ld days before the deadline. It has stayed there since.</source>
        <translation>
            <numerusform>%2$@ に達成しました（期限の %1$ld 日前）。その後も維持しています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use %2$@ · reads %1$ld rows</source>
        <translation>
            <numerusform>%2$@ を使う · %1$ld 行を読み取れます</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved choices for %2$@ read 0 of %1$ld rows</source>
        <translation>
            <numerusform>%2$@ の保存済みの設定では %1$ld 行中 0 行しか読み取れません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%2$@” is already used by %1$ld holdings: the two become one.</source>
        <translation>
            <numerusform>「%2$@」はすでに保有資産 %1$ld 件で使われています。2 つは 1 つになります。</numerusform>
        </translation>
    </message>
    <message>
        <source>Offset account</source>
        <translation>相手勘定</translation>
    </message>
    <message>
        <source>%ld pt</source>
        <translation>%ld pt</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in %@, and Kelvo adds the rest.</source>
        <translation>ベース URL を確認してください。通常は %@ で終わり、残りは Kelvo が付け足します。</translation>
    </message>
    <message>
        <source>Kelvo adds %@ and %@ to it.</source>
        <translation>Kelvo が %@ と %@ を付け足します。</translation>
    </message>
    <message numerus="yes">
        <source>days [terms]</source>
        <translation>
            <numerusform>日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld contacts</source>
        <translation>
            <numerusform>%2$ld / %1$ld 件の取引先</numerusform>
        </translation>
    </message>
    <message>
        <source>Void [void button]</source>
        <translation>無効にする</translation>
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
            <numerusform>%2$@ オンス</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ properties</source>
        <translation>
            <numerusform>%2$@ 物件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ shares</source>
        <translation>
            <numerusform>%2$@ 株</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ units</source>
        <translation>
            <numerusform>%2$@ 口</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ldM</source>
        <translation>
            <numerusform>%ldか月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days [unit]</source>
        <translation>
            <numerusform>日</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>months [unit]</source>
        <translation>
            <numerusform>か月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>weeks [unit]</source>
        <translation>
            <numerusform>週</numerusform>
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
            <numerusform>… 最後 %2$@ · %1$ld 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld changes on</source>
        <translation>
            <numerusform>%2$ld / %1$ld 件の変更がオン</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %2$ld due from %1$ld items</source>
        <translation>
            <numerusform>%1$ld 件の項目から期日分 %2$ld 件を作成</numerusform>
        </translation>
    </message>
    <message>
        <source>Split · %@ %@</source>
        <translation>分割 · %@ %@</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.</source>
        <translation>帳簿は%@まで締められています。これらの行は変更できません。修正するには、%@で期間を再開するか、締めていない月に調整仕訳を記帳してください。</translation>
    </message>
    <message>
        <source>Fiscal year %@ · %@</source>
        <translation>会計年度 %@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld accounts match · %3$ld hidden</source>
        <translation>
            <numerusform>%2$ld / %1$ld 勘定が一致 · %3$ld件非表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries</source>
        <translation>
            <numerusform>%2$ld / %1$ld件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld lines match “%3$@”</source>
        <translation>
            <numerusform>%2$ld / %1$ld 行が「%3$@」に一致</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>%2$@には無効にした仕訳が%1$ld件あるだけです。残高には含まれず、取引に取り消し線付きで表示されます（無効を表示）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ is waiting for you: %1$ld changes</source>
        <translation>
            <numerusform>%2$@ が待っています：%1$ld 件の変更</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ made %1$ld changes</source>
        <translation>
            <numerusform>%2$@ が %1$ld 件の変更を行いました</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ per %@ [rate]</source>
        <translation>%2$@ あたり %1$@</translation>
    </message>
    <message>
        <source>Spending on one account</source>
        <translation>特定の勘定科目の支出</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>「%@」</translation>
    </message>
    <message>
        <source>Cash and bank</source>
        <translation>現金および預金</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>クレジットカード未払金</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more</source>
        <translation>
            <numerusform>ほか %ld件</numerusform>
        </translation>
    </message>
    <message>
        <source>The invoice for %@ is ready as a draft</source>
        <translation>%@ 宛の請求書を下書きとして用意しました</translation>
    </message>
    <message>
        <source>The invoice is ready as a draft</source>
        <translation>請求書を下書きとして用意しました</translation>
    </message>
    <message>
        <source>Accepted · became a draft invoice</source>
        <translation>承諾済み · 請求書の下書きに変換</translation>
    </message>
    <message>
        <source>turned into a draft invoice</source>
        <translation>請求書の下書きに変換</translation>
    </message>
    <message>
        <source>A tax rate must be between 0 and 100 percent.</source>
        <translation>税率は 0〜100 パーセントの範囲で指定してください。</translation>
    </message>
    <message>
        <source>Tax code %@ is already used.</source>
        <translation>税コード %@ はすでに使われています。</translation>
    </message>
    <message>
        <source>Statement layouts</source>
        <translation>明細書のレイアウト</translation>
    </message>
    <message>
        <source>Trade file layouts</source>
        <translation>取引ファイルのレイアウト</translation>
    </message>
    <message>
        <source>CSV and Excel files</source>
        <translation>CSV および Excel ファイル</translation>
    </message>
    <message>
        <source>the budget for %@</source>
        <translation>%@ の予算</translation>
    </message>
    <message>
        <source>Approval of “%@”</source>
        <translation>「%@」の承認</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it no longer holds books. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>別のプログラムがディスク上の「%@」を変更し、帳簿ではなくなりました。変更はここに残っています。「コピーを書き出す」で別の名前で保存してください。</translation>
    </message>
    <message>
        <source>Uses %@ through %@. What it reads from these books is sent there.</source>
        <translation>%@ を %@ 経由で使います。この帳簿から読み取った内容はそこへ送られます。</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>サイドバー</translation>
    </message>
    <message>
        <source>Enter a limit above zero.</source>
        <translation>0 より大きい上限を入力してください。</translation>
    </message>
    <message>
        <source>Waiting for the keyring. If it asks for its password, type it there.</source>
        <translation>キーリングの応答を待っています。パスワードを求められたら、そちらに入力してください。</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>接続できませんでした</translation>
    </message>
    <message>
        <source>This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.</source>
        <translation>この画像ファイルは不完全です。画像の途中で終わっています。ロゴの完全なファイルを選んでください。</translation>
    </message>
    <message>
        <source>Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first.</source>
        <translation>取り消すと %1$@ が削除されますが、%2$@ がまだ使用しています。先に %2$@ を変更するか取り消してください。</translation>
    </message>
    <message>
        <source>%@ is now the number of another record. Undoing this would give two records the same number.</source>
        <translation>%@ は現在、別の記録の番号です。これを取り消すと、2 つの記録が同じ番号になります。</translation>
    </message>
    <message>
        <source>Restored the backup of %@</source>
        <translation>%@ のバックアップを復元しました</translation>
    </message>
    <message>
        <source>Restored a backup</source>
        <translation>バックアップを復元しました</translation>
    </message>
    <message>
        <source>Add an Accounts Payable account to the chart to save a repeating bill.</source>
        <translation>定期の支払請求書を保存するには、勘定科目表に買掛金勘定を追加してください。</translation>
    </message>
    <message>
        <source>Add an Accounts Receivable account to the chart to save a repeating invoice.</source>
        <translation>繰り返しの請求書を保存するには、勘定科目表に売掛金勘定を追加してください。</translation>
    </message>
    <message>
        <source>%@ has trades, so its type and currency can’t change.</source>
        <translation>%@ には取引があるため、種類と通貨は変更できません。</translation>
    </message>
    <message>
        <source>It was deleted while this editor was open, so nothing was saved.</source>
        <translation>このエディタを開いている間に削除されたため、何も保存されませんでした。</translation>
    </message>
    <message>
        <source>That account already has a limit.</source>
        <translation>その勘定にはすでに上限があります。</translation>
    </message>
    <message>
        <source>A file of that name is already beside the PDF. The tax lines CSV takes its place.</source>
        <translation>PDF と同じ場所にその名前のファイルがすでにあります。税金明細の CSV に置き換えられます。</translation>
    </message>
    <message>
        <source>Plain text: the password protects the PDF only</source>
        <translation>プレーンテキスト：パスワードで保護されるのは PDF だけです</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Replace “%@”?</source>
        <translation>「%@」を置き換えますか？</translation>
    </message>
    <message>
        <source>This tax return was deleted, so there is nothing to export.</source>
        <translation>この申告は削除されたため、書き出すものがありません。</translation>
    </message>
    <message numerus="yes">
        <source>Run %ld recurring items due by today?</source>
        <translation>
            <numerusform>今日までに期日を迎えた定期項目 %ld件を実行しますか？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld are posted or issued at once; the rest become drafts.</source>
        <translation>
            <numerusform>%ld件はすぐに記帳または発行され、残りは下書きになります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %ld are posted or issued at once.</source>
        <translation>
            <numerusform>%ld件すべてがすぐに記帳または発行されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %ld items</source>
        <translation>
            <numerusform>%ld件を実行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ pts vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ pt（前 %1$ld か月比）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@（前 %1$ld か月比）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld-mo avg</source>
        <translation>
            <numerusform>%ld か月平均</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm in Transactions</source>
        <translation>
            <numerusform>取引で確認待ちの仕訳下書き %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded now</source>
        <translation>
            <numerusform>仕訳 %ld 件を今すぐ記帳</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices issued</source>
        <translation>
            <numerusform>請求書 %ld 件を発行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld bills entered</source>
        <translation>
            <numerusform>支払請求書 %ld 件を計上</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices or bills</source>
        <translation>
            <numerusform>請求書または支払請求書の下書き %ld 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>
            <numerusform>%ld 件の仕訳がこの勘定を使っているため（残高 %@）、削除できません。代わりにアーカイブしてください。履歴はレポートに残ります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries are on this statement.</source>
        <translation>
            <numerusform>%1$ld 件中 %2$ld 件の仕訳がこの明細書にあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld months</source>
        <translation>
            <numerusform>%2$ld / %1$ld か月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>
            <numerusform>明細書の %ld 行に仕訳がありません（%@）。サマリーから追加できます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@. Prices aren’t listed there: add them so costs and the monthly limit work.</source>
        <translation>
            <numerusform>%ld 個のモデルが %@ で見つかりました。価格は掲載されていないので、費用と月の上限が機能するよう追加してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found dates, descriptions and amounts in %2$ld of %1$ld rows</source>
        <translation>
            <numerusform>%1$ld 行中 %2$ld 行で日付、内容、金額が見つかりました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not listed: %ld holdings valued at cost (%@).</source>
        <translation>
            <numerusform>一覧外：原価評価の保有資産 %ld 件（%@）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>設定のセクション</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>変更を破棄しますか？</translation>
    </message>
    <message>
        <source>What you typed hasn’t been saved.</source>
        <translation>入力した内容は保存されていません。</translation>
    </message>
    <message>
        <source>Type the payment terms as a whole number of days.</source>
        <translation>支払条件は日数を整数で入力してください。</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.</source>
        <translation>%@ はすべての請求書の区切り記号を固定しているため、この%@の見積書は %@ と書かれ、%@ ではありません。</translation>
    </message>
    <message>
        <source>This quote is in %@ and %@, so amounts are written %@.</source>
        <translation>この見積書は%@・%@なので、金額は %@ と書かれます。</translation>
    </message>
    <message>
        <source>Rate [exchange]</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>Nothing was held to sell then. Is a buy missing from the file?</source>
        <translation>当時、売却できる保有はありませんでした。ファイルに購入が抜けていませんか？</translation>
    </message>
    <message>
        <source>Nothing held to sell on this date</source>
        <translation>この日付に売却できる保有はありません</translation>
    </message>
    <message>
        <source>Could not read the details of the file “%@”: %@.</source>
        <translation>ファイル「%@」の詳細を読み取れませんでした：%@。</translation>
    </message>
    <message>
        <source>Could not read the file “%@”: %@.</source>
        <translation>ファイル「%@」を読み取れませんでした：%@。</translation>
    </message>
    <message>
        <source>Could not write the file “%@”: %@.</source>
        <translation>ファイル「%@」を書き込めませんでした：%@。</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>パスの一部がフォルダではなくファイルです</translation>
    </message>
    <message>
        <source>another program changed it while it was being read. Try again</source>
        <translation>読み取り中に別のプログラムが変更しました。もう一度お試しください</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file, so it was not read</source>
        <translation>ファイルではなくフォルダ、パイプ、またはデバイスのため、読み取りませんでした</translation>
    </message>
    <message>
        <source>it is larger than this program can read</source>
        <translation>このプログラムが読み取れるサイズを超えています</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>そのファイルまたはフォルダはありません</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクは読み取り専用です</translation>
    </message>
    <message>
        <source>Connected, but the model can’t use tools</source>
        <translation>接続済みですが、モデルはツールを使えません</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@. No tools, no other data from your books.</source>
        <translation>このレポートの数値と期間のみを %@ に送信します。ツールも帳簿の他のデータも送りません。</translation>
    </message>
    <message numerus="yes">
        <source>Connected · tools work · %ld models found</source>
        <translation>
            <numerusform>接続済み · ツールは動作 · %ld 個のモデルが見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>turn on its lock</source>
        <translation>ロックをオンにする</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · filed</source>
        <translation>税の期限 · %@ · 申告済み</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · paid</source>
        <translation>税の期限 · %@ · 支払済み</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · part paid</source>
        <translation>税の期限 · %@ · 一部支払済み</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · refunded</source>
        <translation>税の期限 · %@ · 還付済み</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>シナリオ</translation>
    </message>
    <message>
        <source>Your forecast with “%@” applied, for the next 12 months.</source>
        <translation>「%@」を適用した今後12か月の予測です。</translation>
    </message>
    <message>
        <source>Enter an exchange rate above zero.</source>
        <translation>0より大きい為替レートを入力してください。</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are balance or total lines and will be skipped: %@</source>
        <translation>
            <numerusform>%ld 行は残高または合計の行のため、スキップされます：%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are not booked yet and will be skipped: %@</source>
        <translation>
            <numerusform>%ld 行はまだ記帳されていないため、スキップされます：%@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have an amount of 0.00 and will be skipped: %@</source>
        <translation>
            <numerusform>%ld 行は金額が 0.00 のため、スキップされます：%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>バッグ</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>ブリーフケース</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>建物</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Cup and saucer</source>
        <translation>カップとソーサー</translation>
    </message>
    <message>
        <source>Delivery truck</source>
        <translation>配送トラック</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>地球儀</translation>
    </message>
    <message>
        <source>Graduation cap</source>
        <translation>卒業帽</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>葉</translation>
    </message>
    <message>
        <source>Lightning bolt</source>
        <translation>稲妻</translation>
    </message>
    <message>
        <source>Music note</source>
        <translation>音符</translation>
    </message>
    <message>
        <source>Paint palette</source>
        <translation>パレット</translation>
    </message>
    <message>
        <source>Paper plane</source>
        <translation>紙飛行機</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>はさみ</translation>
    </message>
    <message>
        <source>Shop front</source>
        <translation>店舗</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星</translation>
    </message>
    <message>
        <source>Stethoscope</source>
        <translation>聴診器</translation>
    </message>
    <message>
        <source>When the description contains</source>
        <translation>説明に含まれる語句</translation>
    </message>
    <message>
        <source>Wrench</source>
        <translation>レンチ</translation>
    </message>
    <message>
        <source>Year: %@</source>
        <translation>年：%@</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>取り込まない</translation>
    </message>
    <message>
        <source>The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.</source>
        <translation>%@までの明細書は照合済みです。その後に終わる明細書を始めるか、その明細書を再度開いてください。</translation>
    </message>
    <message>
        <source>Changed the reconciliation of %@ to %@</source>
        <translation>%@ の %@ までの照合を変更</translation>
    </message>
    <message>
        <source>Changed the tax return for %@</source>
        <translation>%@ の税務申告を変更</translation>
    </message>
    <message>
        <source>Filed the tax return for %@</source>
        <translation>%@ の税務申告を提出</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>完了日</translation>
    </message>
    <message>
        <source>Reconciled %@ to %@</source>
        <translation>%@ を %@ まで照合</translation>
    </message>
    <message>
        <source>Removed the filing of the tax return for %@</source>
        <translation>%@ の税務申告の提出を取り消し</translation>
    </message>
    <message>
        <source>Removed the reconciliation of %@ to %@</source>
        <translation>%@ の %@ までの照合を削除</translation>
    </message>
    <message>
        <source>Reopened the reconciliation of %@ to %@</source>
        <translation>%@ の %@ までの照合を再開</translation>
    </message>
    <message>
        <source>Started reconciling %@ to %@</source>
        <translation>%@ の %@ までの照合を開始</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>明細書の日付</translation>
    </message>
    <message>
        <source>Ticked lines</source>
        <translation>チェックした行</translation>
    </message>
    <message>
        <source>Ticked lines in the reconciliation of %@ to %@</source>
        <translation>%@ の %@ までの照合で行をチェック</translation>
    </message>
    <message>
        <source>Unticked lines in the reconciliation of %@ to %@</source>
        <translation>%@ の %@ までの照合で行のチェックを外す</translation>
    </message>
    <message>
        <source>a bank account</source>
        <translation>銀行口座</translation>
    </message>
    <message numerus="yes">
        <source>Imported %ld entries from %@</source>
        <translation>
            <numerusform>%2$@ から %1$ld 件の仕訳を取り込み</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>インディゴ</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>ライトブルー</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>A secure connection couldn’t be made: the service’s certificate isn’t trusted on this computer, or something on the network is in the way.</source>
        <translation>安全な接続を確立できませんでした。サービスの証明書がこのコンピュータで信頼されていないか、ネットワーク上の何かが妨げています。</translation>
    </message>
    <message>
        <source>That address isn’t valid. It should start with https:// (or http:// on this computer).</source>
        <translation>このアドレスは無効です。https:// で始まる必要があります（このコンピュータ上なら http://）。</translation>
    </message>
    <message>
        <source>The connection broke off before the service answered. Check this computer’s internet connection, then try again.</source>
        <translation>サービスが応答する前に接続が切れました。このコンピュータのインターネット接続を確認してから、もう一度お試しください。</translation>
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
        <translation>成長</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>運営</translation>
    </message>
    <message>
        <source>People</source>
        <translation>人件費</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>ワークスペース(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Agent</source>
        <translation>エージェント(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>%@ can connect this time. Ask it to try again.</source>
        <translation>%@ は今回だけ接続できます。もう一度試すよう依頼してください。</translation>
    </message>
    <message>
        <source>Allow this connection</source>
        <translation>この接続を許可</translation>
    </message>
    <message>
        <source>Can’t be recognised</source>
        <translation>識別できません</translation>
    </message>
    <message>
        <source>Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you just started it yourself.</source>
        <translation>Kelvo はこれがどのプログラムか判別できないため、回答を記憶できません。自分で起動したばかりの場合にのみ許可してください。</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>実行環境</translation>
    </message>
    <message>
        <source>This program changed since you allowed it. Allow it only if you just updated it.</source>
        <translation>このプログラムは許可した後に変更されています。更新したばかりの場合にのみ許可してください。</translation>
    </message>
    <message>
        <source>Return %@ to draft?</source>
        <translation>%@ を下書きに戻しますか？</translation>
    </message>
    <message>
        <source>Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.</source>
        <translation>取り消すと下書きに戻り、帳簿には計上されなくなります。記録を残すには、代わりに無効にしてください。</translation>
    </message>
    <message>
        <source>Return to draft</source>
        <translation>下書きに戻す</translation>
    </message>
    <message>
        <source>Issued credit note %@ on %@</source>
        <translation>%2$@ にクレジットノート %1$@ を発行</translation>
    </message>
    <message>
        <source>Issued credit note %@</source>
        <translation>クレジットノート %@ を発行</translation>
    </message>
    <message>
        <source>Finished on %@</source>
        <translation>完了日 %@</translation>
    </message>
    <message>
        <source>Already held</source>
        <translation>保有済み</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>株式分割</translation>
    </message>
    <message>
        <source>Revaluation</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Pick an end date after %@</source>
        <translation>%@ より後の終了日を選んでください</translation>
    </message>
    <message numerus="yes">
        <source>%ld ticked by you</source>
        <translation>
            <numerusform>あなたがチェックした %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Scale: %@</source>
        <translation>目盛り：%@</translation>
    </message>
    <message>
        <source>Your answer holds for this connection only. Kelvo asks again the next time this program connects.</source>
        <translation>回答はこの接続にのみ適用されます。このプログラムが次に接続するとき、Kelvo は再度確認します。</translation>
    </message>
    <message>
        <source>Another line asks for a rule for “%@” with %@. Only this one is saved.</source>
        <translation>別の行も「%@」のルールを %@ で求めています。保存されるのはこちらだけです。</translation>
    </message>
    <message>
        <source>Include [statement line]</source>
        <translation>取り込む</translation>
    </message>
    <message>
        <source>The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.</source>
        <translation>「%@」のルールは別の行から %@ で保存されます。代わりにこちらを保存するにはチェックを入れてください。</translation>
    </message>
    <message>
        <source>Your rules already have “%@”, with %@. It stays as it is.</source>
        <translation>ルールにはすでに「%@」（%@）があります。そのまま残ります。</translation>
    </message>
    <message>
        <source>%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.</source>
        <translation>%1$@ は %2$@ で応答する前に止まりました。まだ動いているか確かめてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Nothing answers at %@. Check that %@ is running and its server is started, then try again.</source>
        <translation>%1$@ で何も応答しません。%2$@ が起動していてサーバーが開始されているか確かめてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it no longer holds books.</source>
        <translation>別のプログラムが「%@」を変更し、帳簿ではなくなりました。</translation>
    </message>
    <message>
        <source>Another program keeps changing “%@”. Try again in a moment.</source>
        <translation>別のプログラムが「%@」を変更し続けています。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”.</source>
        <translation>別のプログラムが「%@」に別の帳簿を置きました。</translation>
    </message>
    <message>
        <source>Recorded a payment on the tax return for %@</source>
        <translation>%@ の税務申告の支払いを記録</translation>
    </message>
    <message>
        <source>Recorded a refund on the tax return for %@</source>
        <translation>%@ の税務申告の還付を記録</translation>
    </message>
    <message>
        <source>Reconciliation of %@ to %@</source>
        <translation>%@ の %@ までの照合</translation>
    </message>
    <message>
        <source>the reconciliation of %@ to %@</source>
        <translation>%@ の %@ までの照合</translation>
    </message>
    <message>
        <source>Tax return for %@</source>
        <translation>%@ の税務申告</translation>
    </message>
    <message>
        <source>the tax return for %@</source>
        <translation>%@ の税務申告</translation>
    </message>
    <message>
        <source>Budget for %@</source>
        <translation>%@ の予算</translation>
    </message>
    <message>
        <source>%@ credited of %@</source>
        <translation>%2$@ のうち %1$@ 充当済み</translation>
    </message>
    <message>
        <source>%@ received and %@ credited of %@</source>
        <translation>%3$@ のうち %1$@ 入金済み・%2$@ 充当済み</translation>
    </message>
    <message>
        <source>%@ paid and %@ credited of %@</source>
        <translation>%3$@ のうち %1$@ 支払済み・%2$@ 充当済み</translation>
    </message>
    <message>
        <source>Part credited</source>
        <translation>一部充当済み</translation>
    </message>
    <message>
        <source>Months: %@</source>
        <translation>月：%@</translation>
    </message>
    <message>
        <source>current step</source>
        <translation>現在のステップ</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>next</source>
        <translation>次</translation>
    </message>
    <message>
        <source>Paid %@ [money in]</source>
        <translation>%@ 入金済み</translation>
    </message>
    <message>
        <source>Paid [invoices tab]</source>
        <translation>入金済み</translation>
    </message>
    <message>
        <source>Paid [money in]</source>
        <translation>入金済み</translation>
    </message>
    <message>
        <source>Paid in full [money in]</source>
        <translation>全額入金済み</translation>
    </message>
    <message>
        <source>Paid in full on %@ [money in]</source>
        <translation>%@ に全額入金済み</translation>
    </message>
    <message>
        <source>Paid last 30 days [money in]</source>
        <translation>過去30日の入金</translation>
    </message>
    <message>
        <source>Part paid [money in]</source>
        <translation>一部入金済み</translation>
    </message>
    <message>
        <source>Record payment [money in]</source>
        <translation>入金を記録</translation>
    </message>
    <message>
        <source>Record payment… [money in]</source>
        <translation>入金を記録…</translation>
    </message>
    <message>
        <source>Recorded a payment on %@ [money in]</source>
        <translation>%@ の入金を記録</translation>
    </message>
    <message>
        <source>Sales [holdings sold]</source>
        <translation>売却</translation>
    </message>
    <message>
        <source>Sales tax [tax style]</source>
        <translation>売上税（米国式）</translation>
    </message>
    <message>
        <source>Unpaid [invoices tab]</source>
        <translation>未入金</translation>
    </message>
    <message>
        <source>Left after this payment [money in]</source>
        <translation>この入金後の残高</translation>
    </message>
    <message>
        <source>Marks %@ paid [money in]</source>
        <translation>%@ を入金済みにします</translation>
    </message>
    <message>
        <source>No payments yet [money in]</source>
        <translation>入金はまだありません</translation>
    </message>
    <message>
        <source>Payments [money in]</source>
        <translation>入金</translation>
    </message>
    <message>
        <source>Payments and credits [money in]</source>
        <translation>入金とクレジット</translation>
    </message>
    <message>
        <source>This payment [money in]</source>
        <translation>今回の入金</translation>
    </message>
    <message>
        <source>paid in full [money in]</source>
        <translation>全額入金済み</translation>
    </message>
    <message>
        <source>Input price · %@</source>
        <translation>入力価格 · %@</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>Output price · %@</source>
        <translation>出力価格 · %@</translation>
    </message>
    <message>
        <source>Investment income</source>
        <translation>投資収益</translation>
    </message>
    <message>
        <source>Opening balance equity</source>
        <translation>期首残高調整</translation>
    </message>
    <message>
        <source>Realized gains and losses</source>
        <translation>実現損益</translation>
    </message>
    <message>
        <source>Tax withheld on investment income</source>
        <translation>源泉所得税</translation>
    </message>
    <message>
        <source>Unrealized gains and losses</source>
        <translation>評価損益</translation>
    </message>
    <message>
        <source>Value [worth]</source>
        <translation>評価額</translation>
    </message>
    <message>
        <source>These books can only be read here: Kelvo can’t save in their folder. To change them, export a copy to a folder you can write to and open the copy.</source>
        <translation>この帳簿はここでは閲覧のみ可能です。Kelvo はそのフォルダーに保存できません。変更するには、書き込み可能なフォルダーにコピーを書き出し、そのコピーを開いてください。</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Attached file</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>添付先</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>支払請求書の番号</translation>
    </message>
    <message>
        <source>Closing screen shown</source>
        <translation>完了画面を表示済み</translation>
    </message>
    <message>
        <source>Converted to</source>
        <translation>変換先</translation>
    </message>
    <message>
        <source>Count from the start</source>
        <translation>開始値から数える</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>期限</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>完了した人</translation>
    </message>
    <message>
        <source>Drafted by</source>
        <translation>作成者</translation>
    </message>
    <message>
        <source>Drafted on</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Entry numbers</source>
        <translation>仕訳番号</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>為替レート</translation>
    </message>
    <message>
        <source>Files handed over</source>
        <translation>渡したファイル</translation>
    </message>
    <message>
        <source>Filing schedule</source>
        <translation>申告の周期</translation>
    </message>
    <message>
        <source>Income tax paid</source>
        <translation>納付済みの所得税</translation>
    </message>
    <message>
        <source>Income type</source>
        <translation>収益の種類</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>利率</translation>
    </message>
    <message>
        <source>Investment income account</source>
        <translation>投資収益の勘定</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>請求書番号</translation>
    </message>
    <message>
        <source>Linked to an entry</source>
        <translation>仕訳にリンク</translation>
    </message>
    <message>
        <source>Made through</source>
        <translation>作成済みの期間</translation>
    </message>
    <message>
        <source>Marked done</source>
        <translation>完了済みにした項目</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>準備した人</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>価格</translation>
    </message>
    <message>
        <source>Quote status</source>
        <translation>見積書の状態</translation>
    </message>
    <message>
        <source>Realized gains account</source>
        <translation>実現損益の勘定</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Setup checklist</source>
        <translation>設定チェックリスト</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Start again each year from</source>
        <translation>毎年リセットの開始年</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>開始値</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>取引明細書のファイル</translation>
    </message>
    <message>
        <source>Tax account</source>
        <translation>税金の勘定</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>税率</translation>
    </message>
    <message>
        <source>Times used</source>
        <translation>使用回数</translation>
    </message>
    <message>
        <source>Unmatched statement lines</source>
        <translation>照合できなかった明細行</translation>
    </message>
    <message>
        <source>Unrealized gains account</source>
        <translation>評価損益の勘定</translation>
    </message>
    <message>
        <source>Value at the start</source>
        <translation>開始時点の評価額</translation>
    </message>
    <message>
        <source>Value changes</source>
        <translation>評価額の変動</translation>
    </message>
    <message>
        <source>Withheld tax account</source>
        <translation>源泉所得税の勘定</translation>
    </message>
    <message>
        <source>Bought %@ · %@</source>
        <translation>%@ を購入 · %@</translation>
    </message>
    <message>
        <source>Changed a trade of %@</source>
        <translation>%@ の取引を変更</translation>
    </message>
    <message>
        <source>Recorded %@ held at the start · %@</source>
        <translation>開始時点で保有の %@ を記録 · %@</translation>
    </message>
    <message>
        <source>Recorded %@ in the reconciliation of %@ to %@</source>
        <translation>%2$@ の %3$@ までの照合で %1$@ を記録</translation>
    </message>
    <message>
        <source>Recorded a fee on %@</source>
        <translation>%@ の手数料を記録</translation>
    </message>
    <message>
        <source>Recorded a split of %@</source>
        <translation>%@ の分割を記録</translation>
    </message>
    <message>
        <source>Recorded income from %@</source>
        <translation>%@ の収益を記録</translation>
    </message>
    <message>
        <source>Removed a trade of %@</source>
        <translation>%@ の取引を削除</translation>
    </message>
    <message>
        <source>Sold %@ · %@</source>
        <translation>%@ を売却 · %@</translation>
    </message>
    <message>
        <source>a holding</source>
        <translation>保有資産</translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from recurring items</source>
        <translation>
            <numerusform>定期項目から %ld 件を作成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from the recurring item “%@”</source>
        <translation>
            <numerusform>定期項目「%2$@」から %1$ld 件を作成</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries in the reconciliation of %@ to %@</source>
        <translation>
            <numerusform>%2$@ の %3$@ までの照合で %1$ld 件の仕訳を記録</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ %@ per %@</source>
        <translation>1 %3$@ あたり %1$@ %2$@</translation>
    </message>
    <message>
        <source>From [month]</source>
        <translation>開始月</translation>
    </message>
    <message>
        <source>Into [import]</source>
        <translation>取込先</translation>
    </message>
    <message>
        <source>Total %@ [group]</source>
        <translation>%@ 合計</translation>
    </message>
    <message>
        <source>Change [difference]</source>
        <translation>増減</translation>
    </message>
    <message>
        <source>Redid: %@</source>
        <translation>やり直し：%@</translation>
    </message>
    <message>
        <source>Other expenses [account group]</source>
        <translation>営業外費用</translation>
    </message>
    <message>
        <source>Other income [account group]</source>
        <translation>営業外収益</translation>
    </message>
    <message>
        <source>%@ owed [a tax]</source>
        <translation>未払税額（%@）</translation>
    </message>
    <message>
        <source>Added %@ [revaluation]</source>
        <translation>%@ を追加</translation>
    </message>
    <message>
        <source>Changed %@ [accounts used by invoices and bills]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [business details]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [closing date]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [exchange rates]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [investment settings]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [numbering]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [revaluation]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [setup checklist]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [statement layouts]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [tax settings]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [trade file layouts]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Changed %@ [workspace name]</source>
        <translation>%@ を変更</translation>
    </message>
    <message>
        <source>Removed %@ [revaluation]</source>
        <translation>%@ を削除</translation>
    </message>
    <message>
        <source>Undone [a change]</source>
        <translation>取り消し済み</translation>
    </message>
    <message>
        <source>%@ statement</source>
        <translation>%@ の明細</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder without write permission), so changes to these books can’t be saved. To change them, copy the file to a folder you can write to and open the copy.</source>
        <translation>帳簿ファイル「%@」はここでは閲覧のみ可能です。Kelvo はそのフォルダーに書き込めないため（読み取り専用のディスクや共有、または書き込み権限のないフォルダー）、この帳簿への変更は保存できません。変更するには、書き込み可能なフォルダーにファイルをコピーし、そのコピーを開いてください。</translation>
    </message>
    <message>
        <source>The books file “%@” is in use by another program. Nothing was read or written; try again in a moment.</source>
        <translation>帳簿ファイル「%@」は別のプログラムが使用中です。読み込みも書き込みも行っていません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The books file “%@” was changed by another program since Kelvo last read it. Your edits were not saved over those changes; open the file again to see them.</source>
        <translation>帳簿ファイル「%@」は、Kelvo が最後に読み込んだ後に別のプログラムによって変更されました。あなたの編集はその変更の上に保存されていません。ファイルを開き直して確認してください。</translation>
    </message>
    <message>
        <source>These books can only be read here</source>
        <translation>この帳簿はここでは閲覧のみ可能です</translation>
    </message>
    <message>
        <source>These books were saved by a newer version of Kelvo. Update Kelvo to open them; nothing in the file was changed.</source>
        <translation>この帳簿は新しいバージョンの Kelvo で保存されています。開くには Kelvo を更新してください。ファイルには何も変更を加えていません。</translation>
    </message>
    <message>
        <source>Income [investment income]</source>
        <translation>収益</translation>
    </message>
    <message>
        <source>Total income [investment income]</source>
        <translation>収益合計</translation>
    </message>
    <message>
        <source>A quantity such as %@ could be decimals or thousands, and no other number in the file shows which: those rows are left out.</source>
        <translation>%@ のような数量は小数とも千単位とも読め、ファイル内のほかの数値からも判断できないため、これらの行は取り込みません。</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: the file is marked read-only, so changes to these books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and open the copy.</source>
        <translation>帳簿ファイル「%@」はここでは閲覧のみ可能です。ファイルが読み取り専用に設定されているため、この帳簿への変更は保存できません。変更するには、ファイルへの書き込みを許可するか、書き込み可能なフォルダーにファイルをコピーし、そのコピーを開いてください。</translation>
    </message>
    <message>
        <source>These books can only be read here: their file is marked read-only, so Kelvo can’t save it. To change them, export a copy and open the copy.</source>
        <translation>この帳簿はここでは閲覧のみ可能です。ファイルが読み取り専用に設定されているため、Kelvo は保存できません。変更するには、コピーを書き出し、そのコピーを開いてください。</translation>
    </message>
    <message>
        <source>Kelvo’s own settings, kept on this computer. Books have settings of their own, shown once they are open.</source>
        <translation>Kelvo 自体の設定で、このコンピュータに保存されます。帳簿には帳簿ごとの設定があり、帳簿を開くと表示されます。</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Couldn’t open a mail program</source>
        <translation>メールソフトを開けませんでした</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use, with this text:</source>
        <translation>このコンピュータにはメールのリンクを開くプログラムがありません。お使いのメールソフトから %@ 宛てに、次のテキストで送ってください：</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use.</source>
        <translation>このコンピュータにはメールのリンクを開くプログラムがありません。お使いのメールソフトから %@ 宛てに送ってください。</translation>
    </message>
    <message>
        <source>Issued as %@: %@ was taken meanwhile.</source>
        <translation>%@ として発行しました：その間に %@ が使われていました。</translation>
    </message>
    <message numerus="yes">
        <source>%ld open [money in]</source>
        <translation>
            <numerusform>未回収 %ld 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ at %@ [price]</source>
        <translation>%@（%@）</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>すべてコピー</translation>
    </message>
    <message>
        <source>Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>すべての日付で「%@」に一致するのは無効にした仕訳だけです。取り消し線付きで表示され、合計にも残高にも含まれません。</translation>
    </message>
    <message numerus="yes">
        <source>No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:</source>
        <translation>
            <numerusform>このコンピュータにはメールのリンクを開くプログラムがありません。お使いのメールソフトから次の%ld通のメールを送ってください。「すべてコピー」で各アドレスと本文をコピーできます：</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or start books first</source>
        <translation>先に帳簿を開くか、始めてください</translation>
    </message>
    <message numerus="yes">
        <source>%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>「%2$@」に一致するのは無効にした仕訳%1$ld件です。残高には含まれず、取引に取り消し線付きで表示されます（無効を表示）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Liabilities + equity</source>
        <translation>負債 + 純資産</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: %@ · %@.</source>
        <translation>%1$@ · %2$@ · %3$@（%4$@）は申告なしで %5$@ に入ったため、その勘定で最も古い返金額に充てられました：%6$@ · %7$@。</translation>
    </message>
    <message>
        <source>It’s in History, refunded.</source>
        <translation>還付済みとして履歴にあります。</translation>
    </message>
    <message>
        <source>It’s part refunded now.</source>
        <translation>一部還付済みになりました。</translation>
    </message>
    <message>
        <source>This refund reached %@ without a return, so Kelvo applied it to the oldest refund due on that account.</source>
        <translation>この還付は申告なしで %@ に入ったため、Kelvo はその勘定で最も古い返金額に充てました。</translation>
    </message>
    <message>
        <source>Paid out as %@</source>
        <translation>%@ として出金</translation>
    </message>
    <message>
        <source>Received as %@</source>
        <translation>%@ として入金</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Exported “%@”</source>
        <translation>「%@」を書き出しました</translation>
    </message>
    <message>
        <source>A line’s discount must be a percentage up to 100% or an amount off the line to save.</source>
        <translation>保存するには、行の割引を 100% までの割合か、行から差し引く金額にしてください。</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can delete it, in Settings → Brands.</source>
        <translation>
            <numerusform>%2$@ は %1$ld 件の請求書・見積書・定期請求書で使われています。削除するとそれらの印刷内容が変わるため、設定 → ブランド からご自身で削除してください。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items and no operating cost this month.</source>
        <translation>
            <numerusform>%ld 件の定期項目があり、今月の営業費用はありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items cover %@ of %@’s operating cost.</source>
        <translation>
            <numerusform>%ld 件の定期項目が営業費用の %@ を賄います（%@）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Type %@</source>
        <translation>%@ の形式で入力してください</translation>
    </message>
    <message>
        <source>Type %@ or %@</source>
        <translation>%@ または %@ の形式で入力してください</translation>
    </message>
    <message>
        <source>since %@ [a month]</source>
        <translation>%@以降</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries [transactions]</source>
        <translation>
            <numerusform>%2$ld / %1$ld 件の取引</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries [transactions]</source>
        <translation>
            <numerusform>%ld 件の取引</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries [transactions]</source>
        <translation>
            <numerusform>無効にした取引 %ld件</numerusform>
        </translation>
    </message>
    <message>
        <source>A later change to these records also changed %@. Undo that change first.</source>
        <translation>これらのレコードへのその後の変更で %@ も変更されています。先にその変更を取り消してください。</translation>
    </message>
    <message>
        <source>After %@ of discounts</source>
        <translation>割引 %@ 適用後</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>別のプログラムがディスク上の「%@」を変更し、「%@」が2回書かれた状態になりました。このままではどちらかの値が失われます。変更はここに残っています。「コピーを書き出す」で別の名前で保存してください。</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@” twice.</source>
        <translation>別のプログラムが「%@」を変更し、「%@」が2回書かれた状態になりました。</translation>
    </message>
    <message>
        <source>%@ owed [a tax amount]</source>
        <translation>納付額 %@</translation>
    </message>
    <message>
        <source>Credit [the total of a credit note]</source>
        <translation>クレジット額</translation>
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
        <translation>下書きとして帳簿に登録済み · %@</translation>
    </message>
    <message>
        <source>%@ is a quote, which never counts in the books, so there is nothing to void.</source>
        <translation>%@ は見積書で、帳簿には計上されないため、取り消すものはありません。</translation>
    </message>
    <message>
        <source>%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read nothing until you choose Allow.</source>
        <translation>%@。「先に確認」に設定されていますが、これは「オフ」として扱われます。読み取りは承認を待てないため、「許可」を選ぶまでエージェントは何も読み取りません。</translation>
    </message>
    <message>
        <source>Draft credit note</source>
        <translation>クレジットノートの下書き</translation>
    </message>
    <message>
        <source>Draft vendor credit</source>
        <translation>仕入先クレジットの下書き</translation>
    </message>
    <message>
        <source>No longer in the books</source>
        <translation>帳簿にもうありません</translation>
    </message>
    <message>
        <source>The draft isn’t issued. Delete it instead.</source>
        <translation>下書きは発行されていません。代わりに削除してください。</translation>
    </message>
    <message>
        <source>a document no longer in the books</source>
        <translation>帳簿にもうない書類</translation>
    </message>
    <message>
        <source>an entry no longer in the books</source>
        <translation>帳簿にもうない仕訳</translation>
    </message>
    <message>
        <source>bill from %@</source>
        <translation>%@ からの支払請求書</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>クレジットノート</translation>
    </message>
    <message>
        <source>credit note for %@</source>
        <translation>%@ 宛のクレジットノート</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>仕訳</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>請求書</translation>
    </message>
    <message>
        <source>invoice for %@</source>
        <translation>%@ 宛の請求書</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>見積書</translation>
    </message>
    <message>
        <source>quote for %@</source>
        <translation>%@ 宛の見積書</translation>
    </message>
    <message>
        <source>vendor credit</source>
        <translation>仕入先クレジット</translation>
    </message>
    <message>
        <source>vendor credit from %@</source>
        <translation>%@ からの仕入先クレジット</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows can’t be read as trades and are left out: rows %@.</source>
        <translation>
            <numerusform>%ld 行は取引として読み取れないため除外されます：%@ 行目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter case or with hidden marks, so its value would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>別のプログラムがディスク上の「%@」を変更し、大文字・小文字の違う、または見えない文字を含むキー「%@」が書かれた状態になりました。このままではその値が失われます。変更はここに残っています。「コピーを書き出す」で別の名前で保存してください。</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@”, a key written in other letter case or with hidden marks.</source>
        <translation>別のプログラムが「%@」を変更し、大文字・小文字の違う、または見えない文字を含むキー「%@」が書かれた状態になりました。</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>整数で入力してください</translation>
    </message>
</context>
</TS>
