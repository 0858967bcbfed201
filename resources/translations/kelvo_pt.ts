<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Igual a este computador</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Nada está respondendo em %@. Verifique o endereço.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Nada está respondendo em %@. Inicie primeiro o Ollama ou o LM Studio.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Uma linha pode ter um débito ou um crédito, não ambos.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Os valores não podem ser negativos. Use a outra coluna.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Um lançamento precisa de pelo menos duas linhas.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Outro programa continua a alterar o ficheiro dos livros. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Alterado em dois lugares</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Escolha uma conta bancária ou de cartão para onde importar.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Não foi possível desfazer</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Cada linha precisa de um valor a débito ou a crédito.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>As taxas de câmbio têm de ser maiores que zero.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Escolha uma conta para cada linha.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Período anterior</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Próximo período</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Intervalo personalizado…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>desde %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Até é anterior a De. Escolha uma data a partir de %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>O backup falhou</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ faturado na data</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld parcelas do plano de pagamento faturadas nas datas</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Não foi possível abrir “%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Não foi possível contactar o servidor de atualizações. Verifique a sua ligação e tente novamente.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>O Kelvo %@ está disponível</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Sair sem guardar?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Ver novidades</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>O ficheiro não foi alterado. A mostrar os livros de exemplo, que não serão guardados.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>ativar o bloqueio do Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>desbloquear os seus livros</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Não foi possível faturar as parcelas do plano de pagamento</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo o período</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Trimestres e anos seguem o seu exercício fiscal (começa em %@) · Ajustes › Exercício fiscal e fechamento</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Em %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Fim do mês anterior</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Fim do mês seguinte</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>Em uma data</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Escolher um fim de mês</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>Em uma data…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Escolher um mês</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ está associado a uma reconciliação bancária concluída. Reabra primeiro essa reconciliação.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Um agente alterou %@ enquanto você editava. A sua versão foi mantida; a alteração do agente está no registro de atividade.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Os débitos (%@) e os créditos (%@) têm de ser iguais.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Os livros estão fechados até %@. Escolha uma data posterior.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Não existe taxa %@ para %@. Adicione uma em Ajustes → Moedas e importe novamente.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Falha ao salvar · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>“%@” desfeito</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Contabilidade</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividade</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Antiguidade de saldos</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Análises</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Balanço patrimonial</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Bancos</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Contas a pagar</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livros</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Fluxo de caixa</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Plano de contas</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Razão geral</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Metas</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Indicadores</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Ganhos de investimento</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investimentos</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faturas</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Lançamentos</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planejador</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Lucros e perdas</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Reconciliação</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Recorrentes</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Impostos</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Balancete</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espaço de trabalho</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Mês passado</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Este trimestre</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Trimestre passado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Ano passado</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>No ano até hoje</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Fim do mês passado</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Fim do trimestre passado</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Fim do ano passado</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Fim deste ano</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Livros fechados durante todo este período</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Nada muda até o intervalo ser válido; a página mantém o último período válido.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Ativos</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Passivos</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Patrimônio líquido</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Receitas</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Outras contas</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>Nestes livros</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comuns</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Todas as moedas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Qualquer cor</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Capturar uma cor da tela</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Ajuda para esta tela</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Ocultar a barra lateral</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Mostrar a barra lateral</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Precisa de você: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Nada precisa de você</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Abrir o painel de IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Ou digite o seu no campo.</translation>
    </message>
</context>
</TS>
