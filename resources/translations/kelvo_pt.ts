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
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Outro programa colocou outros livros em “%@”. As suas alterações foram mantidas aqui: guarde-as noutro local com Exportar uma cópia.</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>nome dos livros</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>moeda de relato</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>taxas de câmbio</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>data de fecho</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>definições fiscais</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>perfil da empresa</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>séries de numeração</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>contas de controlo</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>definições de investimentos</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>lista de configuração</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>definições dos agentes</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>definições de previsão</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>avaliação da empresa</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>formatos de extratos</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>formatos de ficheiros de operações</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Não foi possível guardar as suas alterações</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Mudar mesmo assim descarta as alterações que não foram guardadas. Cancelar mantém estes livros abertos, para tentar de novo ou exportar uma cópia.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Mudar mesmo assim</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ está à sua espera</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld alterações por aprovar</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ está à sua espera: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ está à sua espera: %ld alterações</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ propôs uma configuração para %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ fez %ld alterações</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rever</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>1 conta</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld contas</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Saldos iniciais · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Saldos iniciais</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 contacto</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld contactos</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>1 código de imposto</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld códigos de imposto</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Perfil da empresa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>1 exchange rate</source>
        <translation>1 taxa de câmbio</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld taxas de câmbio</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Não foi possível aprovar a alteração</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Os livros mudaram desde o pedido; recuse-o e peça de novo.</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>%ld alterações aprovadas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Não foi possível aplicar a configuração</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Configuração de %@ aplicada</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ está pronto como rascunho</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Não foi possível eliminar o rascunho</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Não foi possível criar a fatura</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Não foi possível criar os lançamentos recorrentes</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada a vencer</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Todos os itens recorrentes estão em dia até %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Rascunhos por rever: %ld. Registados automaticamente: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Faturas criadas: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Faturas de fornecedor criadas: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Lançamentos criados: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>Não foi possível lançar %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Livros do Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Não foi possível movê-lo para o Lixo</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>“%@” movido para o Lixo</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Mostrar Lixo</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>Este computador não tem Lixo para este usuário: a pasta de dados é desconhecida.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>Não foi possível criar a pasta do Lixo em “%@”.</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Não foi possível criar os livros de exemplo</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Criar espaço de trabalho</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Não foi possível criar o espaço de trabalho</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Importar e combinar</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Itens adicionados: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Já nos seus livros: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Diferentes da sua cópia (a sua versão foi mantida): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>“%@” importado</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Não foi possível importar esse ficheiro</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Exportar uma cópia</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>A exportação falhou</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Eliminar o rascunho %@?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Pode desfazer isto a partir de Atividade.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Desfazer todas as %ld?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Cada registo tocado por estas alterações volta ao que era, cada um como uma alteração que pode refazer.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Desfazer tudo</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ fez esta alteração em %@. Desfazer repõe cada registo como estava, numa nova alteração que pode refazer.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Registos afetados: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>As alterações posteriores aos mesmos registos são substituídas.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>Desfazer “%@”?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Desfazer mesmo assim</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Desfazer a alteração</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Remover %@?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Desfazer retira-o completamente dos livros. Para manter um registo, anule-o em vez disso.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Anular em vez disso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 está associado a uma reconciliação bancária concluída. Reabra primeiro essa reconciliação.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Um agente alterou %1 enquanto você editava. A sua versão foi mantida; a alteração do agente está no registo de atividade.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Os débitos (%1) e os créditos (%2) têm de ser iguais.</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Falha ao guardar · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Os livros estão fechados até %1. Escolha uma data posterior.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Não existe taxa %1 para %2. Adicione uma em Definições → Moedas e importe novamente.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>“%1” desfeito</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ pode se conectar. Peça para tentar novamente.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ quer se conectar ao Kelvo</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ quer criar um espaço de trabalho</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ não poderá se conectar</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>Um programa neste computador quer trabalhar nos seus livros. Permita apenas se você acabou de configurá-lo.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>Um conjunto de livros separado, salvo como um arquivo .kelvo que você escolher.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>Os apps de IA continuam trabalhando com o acesso que você deu em Agentes de IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Also move its %ld backups to the Trash</source>
        <translation>Mover também os %ld backups para a Lixeira</translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>Outro programa já usa este nome. Permita este apenas se você acabou de configurá-lo.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Perguntar à IA</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>Perguntar ao agente: “%@”</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>Idioma dos livros</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>Início dos livros</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>Compra, venda, rendimento ou taxa</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>Pode</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>Alterar em Ajustes → Agentes de IA</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Escolha um logotipo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Escolher imagem…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>Fechar livros</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>Fechar o painel de IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>Fechar os livros até %@?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>Não foi possível fechar os livros</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>Não foi possível salvar sua resposta</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>Criar espaço de trabalho</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>Criar espaço de trabalho…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>“%@” criado para %@</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>Não permitir</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>Contabilidade de partidas dobradas que fica neste computador.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>Arraste para redimensionar · clique duas vezes para redefinir</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>Início do ano fiscal</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Recolhido</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>Autônomo</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Ocultar %@</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>Ele é adicionado à sua lista de espaços de trabalho. O agente poderá trabalhar nele com as permissões definidas em Ajustes → Agentes de IA.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Livros do Kelvo</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>O Kelvo está bloqueado</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>Tipo de negócio</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Senha de login</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Mover para a Lixeira…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Mover “%@” para a Lixeira?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>Nomes das contas e códigos de imposto iniciais, e o idioma padrão das faturas. O app mantém o próprio idioma, e você pode renomear tudo depois.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navegar</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>Novo em contabilidade?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>Novo espaço de trabalho</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>Não salvo no disco</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>Não salvo · exemplo</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Não assinado</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>Nada nessa data ou antes poderá ser adicionado ou alterado até que você reabra em Ajustes. Meses conciliados e pagos são um bom ponto para fechar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>Abrir espaço de trabalho</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>Abrindo %@…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Alíquota (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>Ler “Partidas dobradas em cinco minutos”</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>Registrar uma operação de %@</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>Moeda dos relatórios</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated on the books start date. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Relatórios, orçamentos e metas usam a moeda dos relatórios; as contas podem ter outras. Os saldos iniciais recebem a data de início dos livros. Você vai adicionar seu endereço e número fiscal na lista de configuração.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Imposto sobre vendas</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>Livros de exemplo</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Salvo como</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>Salvo · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Salvando…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>Busca e comandos (Ctrl+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>Busque, execute um comando ou pergunte à IA…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>Ajustes → Privacidade e segurança</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>Mostrar %@</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>Assinado por</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>Começar pequeno</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>Comece os seus</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>Plano de contas inicial</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>Começa com %ld contas e nenhum código de imposto. Altere depois em Plano de contas.</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>Começa com %ld contas e os códigos de imposto %@. Altere depois.</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Trocar de espaço de trabalho</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>Imposto sobre vendas</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>Essa senha está incorreta. Tente novamente.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>Esse registro não está mais nos livros, então o editor foi fechado.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>O chat de IA ainda não está disponível nesta versão, então a pergunta não foi enviada.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>O chat de IA ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>O arquivo vai para a Lixeira. Você ainda pode restaurá-lo pelo gerenciador de arquivos até esvaziar a Lixeira. Agentes nunca podem excluir espaços de trabalho.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>Este editor ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>Esta tela ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>Esta versão ainda não consegue verificar sua senha, então não pode desbloquear.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>Digite %@ para confirmar</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>Digite a senha que você usa para entrar neste computador.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>IVA · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Boas-vindas ao Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>O que Ajustes → Agentes de IA permite, em todos os espaços de trabalho da sua lista</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>O que Ajustes → Agentes de IA permite, no espaço de trabalho aberto no Kelvo</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Espaços de trabalho</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>Seus livros ficam guardados só neste computador</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>Você é perguntado uma vez por programa. Se outro programa usar o mesmo nome, o Kelvo pergunta de novo.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>ex.: Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>“%@” ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transação</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>Conta de dinheiro</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>Item recorrente</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>Código de imposto</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Registrar pagamento</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>Registrar reembolso</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>Registrar pagamento de imposto</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>Registrar restituição de imposto</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>Marcar como declarado</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>Alteração de cenário</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>Importar extrato bancário</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>Proposta de configuração</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>Extrato do cliente</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>Atualizar preços</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>Importar operações</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>Anular lançamento</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>Provedor de IA</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Alterações pendentes</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>Valor da empresa</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>Ajustes de investimento</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>Agência, estúdio, consultoria</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>Loja, e-commerce, atacado</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>Uma pessoa, trabalho para clientes</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Só o que o Kelvo precisa; adicione o resto aos poucos</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>Sem imposto</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>ex.: 8,25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>ex.: 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>Contas e contatos</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>Faturas e contas</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Lançamentos</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>Nova transação</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Nova fatura</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>Nova conta</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>Novo item recorrente</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Nova conta</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>Novo contato</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>Criar rascunhos devidos</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>Importar extrato bancário…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>Novo ativo</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>Registrar operação</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>Importar operações de uma corretora…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Fazer backup agora</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>Exportar uma cópia…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>Começar meus livros</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>Dê um nome à empresa, escolha um plano de contas e sua moeda. Cerca de dois minutos.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>Explorar o exemplo</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio, um estúdio de design com dois anos de livros. Nada do que você fizer lá afeta os seus.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>Abrir um arquivo…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>Um arquivo .kelvo de um backup, do seu contador ou de outro computador.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>Novo espaço de trabalho…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>Abrir livros de exemplo</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>Perfil da empresa…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>Nenhum resultado para “%@”</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar pesquisa</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>SUGERIDOS</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>Encontrar ou criar um grupo</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>Criar o grupo “%@”</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>Ainda não há grupos para este tipo. Digite um nome para criar um.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>Só são listados os grupos do tipo desta conta.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>Não foi possível verificar sua senha: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>Parcela %ld de %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ tem %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ em %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ não está ligado a nenhuma conta a pagar</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ não está ligado a nenhuma fatura</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>O extrato de %@ mostrava %@ · reconciliado</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@, por isso fica.</translation>
    </message>
    <message>
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>%ld contas correspondem a “%@” no nome, código ou grupo.</translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld arquivadas ocultas</translation>
    </message>
    <message>
        <source>%ld characters</source>
        <translation>%ld caracteres</translation>
    </message>
    <message>
        <source>%ld entries</source>
        <translation>%ld lançamentos</translation>
    </message>
    <message>
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>%ld lançamentos usam-na, por isso o tipo continua %@.</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>%ld lançamentos usam esta conta (saldo %@), por isso não pode ser excluída. Para deixar de a usar, arquive-a no menu … do painel: o histórico continua nos seus relatórios.</translation>
    </message>
    <message>
        <source>%ld groups</source>
        <translation>%ld grupos</translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld de %ld mostradas</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld arquivadas</translation>
    </message>
    <message>
        <source>1 account matches “%@” in its name, code or group.</source>
        <translation>1 conta corresponde a “%@” no nome, código ou grupo.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 lançamento</translation>
    </message>
    <message>
        <source>1 entry uses it, so the kind stays %@.</source>
        <translation>1 lançamento usa-a, por isso o tipo continua %@.</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>1 lançamento usa esta conta (saldo %@), por isso não pode ser excluída. Para deixar de a usar, arquive-a no menu … do painel: o histórico continua nos seus relatórios.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 grupo</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Uma conta bancária, de caixa ou de cartão aparece em Bancos e pode ser reconciliada.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>Contas de cinco tipos, agrupadas como a maioria das empresas reporta. Renomeie, adicione ou arquive contas à medida que avança; os saldos preenchem-se conforme regista transações, faturas e contas a pagar.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>Adicionar conta aqui</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>Adicione outra conta bancária para a libertar.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>Arquivar %@?</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Arquivada</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>As contas arquivadas também são pesquisadas quando Mostrar arquivadas está ativo.</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>As contas arquivadas também são pesquisadas.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>Arquivada · oculta em listas e seletores. Nada de novo pode ser lançado aqui.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Arquivar…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>Ativos = Passivos + Capital próprio + Receitas − despesas</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>Os ativos não igualam Passivos + Capital próprio + Receitas − despesas. Um lançamento não está equilibrado.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>Conta bancária</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>Contas bancárias, de caixa e de cartão são ativos ou passivos: escolha Ativo ou Passivo para marcar uma.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>As contas a pagar lançam nesta conta o que deve aos fornecedores.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>Conta de caixa</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>Primeiro escolha outra conta para esta função no respetivo formulário.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>Não foi possível excluir a conta</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>Não foi possível remover o grupo</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>Não foi possível guardar a conta</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédito</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Débito</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>Excluir %@?</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Excluir conta</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>Não corresponde às contas a pagar em aberto</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>Não corresponde às faturas em aberto</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>Anos anteriores</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>Recebido em %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>Recebido desde %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>Resultados de anos anteriores · não lançados</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>Editar conta</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>Ganhos e perdas cambiais</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Despesa</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>Os ganhos e perdas cambiais são lançados aqui.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Ações do grupo</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>Ocultar sem uso</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>Receitas − despesas</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>As faturas lançam nesta conta o que os clientes devem.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>Aparece no seu plano de contas, seletores e relatórios.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>Não tem lançamentos, por isso nada mais muda. Pode desfazer em Atividade.</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>Não tem lançamentos.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>Sai das listas e seletores, e nada de novo pode ser lançado nela. O histórico fica nos livros e em todos os relatórios, e Restaurar trá-la de volta.</translation>
    </message>
    <message>
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>As suas %ld contas ficam e saem do grupo. Nada muda nos livros.</translation>
    </message>
    <message>
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>Os seus %ld lançamentos e %@ continuam a contar em %@ e em todos os relatórios.</translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>A sua conta fica e sai do grupo. Nada muda nos livros.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>O seu saldo de %@ continua a contar nos totais.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>O seu lançamento e %@ continuam a contar em %@ e em todos os relatórios.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>É a sua única conta bancária, por isso Bancos e transações precisam dela.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Último lançamento</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>Última reconciliação</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>Conhecer o plano</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>Passivo</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>Bloqueado enquanto cumpre esta função.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Correspondências</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Fundir em…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>A maioria das contas usa uma. Uma carteira multimoeda pode ter várias.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>Dê-lhe um nome para a adicionar</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>Foram pesquisados nome, código e grupo.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>Nunca reconciliada</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>Nova conta em %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>Próximo livre</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>Ainda nenhum lançamento usa esta conta, por isso pode ser excluída.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>Ainda sem lançamentos</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>Ninguém usou esta conta ainda, por isso pode ser excluída no menu ….</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>Ninguém usou esta conta ainda. Cumpre uma função para a aplicação, por isso fica.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>Nenhuma definida: lança em %@, a moeda dos livros.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>Saldo normal</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Ainda não</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>Ainda nada foi lançado, por isso todas as contas estão sem uso.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nada para mostrar</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>Diferença de %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>Única conta bancária</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>Abrir no razão</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>Escolha um, ou escreva um nome para o criar.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>Lucro de exercícios anteriores. Receitas e despesas recomeçam a cada exercício, por isso esta linha mantém os livros equilibrados. Nada é lançado.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Reconciliar</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Remover grupo</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>Remover grupo…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>Remover o grupo “%@”?</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>Renomear grupo…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>Pesquisar nome, código ou grupo</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>A pesquisar nomes, códigos e nomes de grupo</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>Mostrar arquivadas</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>Mostrar contas arquivadas</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>Aparece em Bancos e pode ser reconciliada.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>Gasto em %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>Gasto desde %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Usada por</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>Usada pelas contas a pagar</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>Usada pelas faturas</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>Pode mudar-lhe o nome, mas não pode ser excluída, arquivada nem mudar de tipo enquanto cumprir esta função.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>O seu plano inicial</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>ex.: Subscrições de software</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>no menu do grupo</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>o nome do grupo corresponde</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>a crédito</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>último %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>sem lançamentos</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>nada desde %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>um lançamento</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>em dívida</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>mostrada enquanto aberta</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>Todas as contas aqui estão sem uso. Desative Ocultar sem uso para as ver.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ já existe em %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ desaparece e as suas contas mantêm códigos, nomes e histórico. Nada muda nos livros.</translation>
    </message>
    <message>
        <source>%ld accounts in %@</source>
        <translation>%ld contas em %@</translation>
    </message>
    <message>
        <source>1 account in %@</source>
        <translation>1 conta em %@</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Escolha um grupo</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>Não foi possível fundir os grupos</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>Não foi possível renomear o grupo</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Em</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fundir</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>Fundir %@ em…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>Fundir em %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>Nada muda nos livros.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>Só são listados os grupos de %@.</translation>
    </message>
    <message>
        <source>Renames it on all %ld accounts.</source>
        <translation>Muda-lhe o nome nas %ld contas.</translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>Muda-lhe o nome na sua conta.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>Não há outro grupo em %@ para fundir. Renomeie-o para criar um.</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Rascunho</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%ld pages</source>
        <translation>%ld páginas</translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>Fatura completa</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>Pedido de pagamento · parcela %ld de %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>Já não está nos livros</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>Este documento foi eliminado ou desfeito.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>Não foi possível criar a pré-visualização</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>Experimente Exportar PDF.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>Não foi possível exportar</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>Proteger o PDF com senha</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>Só abre com a senha. Envie a senha em separado, por mensagem ou chamada.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>Use pelo menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>Use pelo menos 6 caracteres na senha ou desmarque Proteger o PDF com senha.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>Exatamente como o PDF fica</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>Ajustar a página ou mostrá-la a 100%</translation>
    </message>
    <message>
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>%ld contas a pagar ainda estão em aberto (%@) em %@.</translation>
    </message>
    <message>
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>%ld faturas ainda estão em aberto (%@) em %@.</translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 conta a pagar ainda está em aberto (%@) em %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 fatura ainda está em aberto (%@) em %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>As contas a pagar já emitidas continuam a ser liquidadas em %@: os seus pagamentos, reembolsos e notas de crédito liquidam a conta onde foram emitidas.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>Escolha uma conta</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>Não foi possível trocar a conta</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>A partir de agora, cada nova conta a pagar lança o que deve em %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>A partir de agora, cada nova fatura lança o que o cliente deve em %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>A partir de agora, os ganhos e perdas cambiais são lançados em %@.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>Passar esta função para</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>As faturas já emitidas continuam a ser liquidadas em %@: os seus pagamentos, reembolsos e notas de crédito liquidam a conta onde foram emitidas.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>Ainda nenhuma outra conta pode cumprir esta função: adicione primeiro uma do mesmo tipo.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>Os lançamentos passados não se movem: %@ mantém os seus %@ e o histórico.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>Trocar…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>São liquidadas lá, por isso ambas as contas têm saldo durante algum tempo; o relatório de antiguidade e a verificação no painel somam-nas.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>Usar %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>Usar %@ para contas a pagar</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>Usar %@ para contas a pagar?</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>Usar %@ para ganhos e perdas cambiais?</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>Usar %@ para faturas</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>Usar %@ para faturas?</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>Pode voltar a trocar aqui a qualquer momento.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>O Kelvo está tentando %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>Digite sua senha de login para permitir.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · sem taxa</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Atividade recente</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>em %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>taxa</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ fixa os separadores de todas as suas faturas, por isso esta fatura em %@ escreve-se %@, não %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>Esta fatura está em %@ e %@, por isso os valores escrevem-se %@.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>Os seus livros ficam em %@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>Como os valores são escritos nesta fatura</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ sobre %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>Aceite por</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Titular da conta</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Número da conta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>Valor em dívida</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>A pagar agora</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>Valor por extenso</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Valor pago</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>Ao cuidado de %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Saldo em dívida</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>Os dados bancários são impressos quando a fatura é emitida.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Fatura de fornecedor</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>Fatura de %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>Faturada na totalidade em %@, paga em prestações</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>Faturar a</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>Balcão, SWIFT ou IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>A transportar</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>Total do contrato</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>Nota de crédito</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>Total da nota</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Creditado</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>Data, nome e assinatura</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>Rascunho · ainda não emitido, não pague.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>Cópia interna</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>Cópia interna da fatura do fornecedor.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>Fatura %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Total da fatura</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Emitida</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>Fica depois deste</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>Falta pagar</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>Próximo pagamento</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>Não há conta bancária em %@. Peça os dados de pagamento a %@.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>Ainda não paga</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>Nada mais a pagar</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>Número atribuído na emissão</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>Paga na totalidade em %@. Obrigado!</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Pago até agora</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>Paga em parte</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>Pagar a</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>Pagamento por transferência bancária</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Plano de pagamentos</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>Pedido de pagamento</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>Os pagamentos vão primeiro para a parcela mais antiga.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>Dúvidas? %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>Recebido %@ de %@ · em %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>Reembolso devido</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviada</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>Carimbo e assinatura</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>Subtotal · descontos incluídos</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>NIF %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>N.º de registo %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condições</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld pagamentos</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld pagamentos, faturados na totalidade</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>Obrigado pela preferência.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>Esta nota de crédito</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>Esta nota de crédito reduz a fatura %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>Esta fatura foi anulada. Não a pague.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>Este pagamento liquida a fatura %@.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>Este pedido</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>Total (%@)</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>Total a pagar agora</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Preço unitário</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Por pagar</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Válido até</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>Nota de crédito do fornecedor</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Anulada</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>continuação</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>cópia interna</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>parcela %ld de %ld</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>Os lançamentos feitos diretamente nesta conta não pertencem a nenhuma conta a pagar, por isso nunca aparecem como algo a pagar.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>Os lançamentos feitos diretamente nesta conta não pertencem a nenhuma fatura, por isso ninguém é chamado a pagá-los. Use uma fatura ou lance-os noutra conta.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>Nos livros</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>Corresponde às contas a pagar em aberto</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>Corresponde às faturas em aberto</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>Não ligado a um documento</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>Contas a pagar em aberto</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Faturas em aberto</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>Impressa em %@ e %@ para %@. Os ecrãs da app mantêm %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>Antes do início dos seus livros</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>Clique para abrir o razão</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>Saldo no fim do mês</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>Total mensal</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>os livros começam a %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ ainda não começou. As linhas com data nesse período aparecerão aqui quando forem lançadas.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>Livros fechados até %@ · as linhas acima não podem ser alteradas</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>Saldo final · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>Ano fiscal %@ · Ajustes › Ano fiscal e fecho</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>Novo ano fiscal · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>Novo ano fiscal · %@ · o saldo recomeça em 0</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>Sem linhas em %@. O saldo não se alterou.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>Saldo inicial · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>Lucro do ano fiscal terminado em %@ · adicionado em %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>Desde o início do ano fiscal · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>Lucro de todos os anos fiscais antes de %@, calculado a partir de receitas e despesas · incluído na abertura</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>Saldo em %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ ainda pode ser lançado à parte.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ não tem taxa em %@, por isso não é convertido</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ não têm taxa em %@, por isso não são convertidos</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ de fora · sem taxa em %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ não convertido</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>só %@</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>Reavaliação de %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ aguarda uma taxa.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ é %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · reavaliado</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · guardado de %@</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld já nos seus livros</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld moedas · em %@ às taxas de %@</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>%ld lançamentos usam esta conta (saldo %@), por isso não pode ser eliminada. Arquive-a em vez disso: o histórico continua nos seus relatórios.</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld em um período fechado</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld para depois · sem categoria ou desmarcadas</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld precisam de categoria</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld prontas</translation>
    </message>
    <message>
        <source>%ld rows</source>
        <translation>%ld linhas</translation>
    </message>
    <message>
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>%ld linhas não têm data nem valor legíveis e serão ignoradas: %@</translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld ignoradas · já nos seus livros</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld ignoradas · em um período fechado</translation>
    </message>
    <message>
        <source>%ld transactions added to %@</source>
        <translation>%ld transações adicionadas a %@</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 lançamento usa esta conta (saldo %@), por isso não pode ser eliminada. Arquive-a em vez disso: o histórico continua nos seus relatórios.</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 linha</translation>
    </message>
    <message>
        <source>1 row has no readable date or amount and will be skipped: %@</source>
        <translation>1 linha não tem data nem valor legíveis e será ignorada: %@</translation>
    </message>
    <message>
        <source>1 transaction added to %@</source>
        <translation>1 transação adicionada a %@</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>Um arquivo CSV ou Excel baixado do site do seu banco.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>Um cartão com saldo credor fica em Cartões: este valor não é somado ao caixa.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>Uma conta multimoeda (Wise, Revolut) pode ter várias.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Adicionar regra</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>Todas (%ld)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>Já nos seus livros · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Usar sempre %@ para descrições que contenham</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Uma importação é uma única alteração. Desfaça-a no resultado ou em Atividade.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>Saldo (só verificação)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>Verificação de saldo: o arquivo termina em %@ em %@, tal como %@ nesse dia. Coincidem.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>Verificação de saldo: o arquivo termina em %@ em %@, mas %@ mostra %@ nesse dia. Reconcilie para encontrar a diferença.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Bancos e caixa</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>Bancos e caixa são ativos em Caixa e bancos. Um cartão é um passivo em Cartões de crédito, mostrado como em dívida.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>Importação bancária</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>Bancos lista as contas onde está o seu dinheiro, com os saldos em cada moeda. Adicione uma e depois importe os extratos para trazer os movimentos.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>Lançar reavaliação de %@</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>Lançar reavaliação</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%@ lançado em %@ a %@.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>Reavaliação de %@ lançada · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>Lançado · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>Traga transações de um arquivo de extrato. As regras escolhem a categoria; o Kelvo também aprende com o que escolheu antes.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>Por moeda</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORIA</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>COLUNA NO FICHEIRO</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>CONTATO</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartões</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Os cartões aparecem à parte do caixa: o que deve é mostrado como em dívida, nunca com sinal de menos, e não é descontado do caixa.</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Alterado por você</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Verificadas por ordem. Vale a primeira regra cujo texto aparece na descrição.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Escolha uma conta bancária</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Escolha uma categoria.</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Escolha uma categoria…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Escolha um extrato (CSV ou Excel) baixado do site do seu banco</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Escolha as colunas de data, descrição e valor</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>Coluna %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>Não foi possível lançar a reavaliação</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>Não foi possível importar o extrato</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>Não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>Não foi possível guardar</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datas</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Eliminar regra</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>Eliminar a regra %ld?</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>Detectar novamente</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Baixe-o do site do seu banco. O Kelvo lembra as colunas de cada conta.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>Solte aqui um extrato CSV ou Excel</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>Ganho/perda cambial</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>PRIMEIRAS LINHAS</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>Câmbio · %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>A primeira linha é um cabeçalho</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>Movimentos em moeda estrangeira</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>Foram encontradas datas, descrições e valores em %ld de %ld linhas</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>Pela sua regra</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>Oculta nas listas de escolha e em Bancos; mantida nos relatórios.</translation>
    </message>
    <message>
        <source>Import %ld transactions</source>
        <translation>Importar %ld transações</translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>Importar 1 transação</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>Importar um extrato</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>Importar extrato</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>Importando %ld de %ld</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>As importações deixam de a usar. Os lançamentos anteriores não mudam.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Entradas %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>Em um período fechado</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>Em um período fechado · livros fechados até %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>Saldo credor no cartão</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>Credor: pagou mais do que gastou</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Entrada ou saída pelo valor</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>O Kelvo não encontrou linhas nele. Confirme que é o extrato em CSV ou Excel.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>O Kelvo lê arquivos CSV e Excel. Baixe o extrato do seu banco em um desses formatos e tente novamente.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>O Kelvo lembra estas escolhas para %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Última importação %@</translation>
    </message>
    <message>
        <source>Like %ld past entries</source>
        <translation>Como %ld lançamentos anteriores</translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>Como 1 lançamento anterior</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>Marcar como banco</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>Menos significa entrada de dinheiro</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>Menos significa saída de dinheiro</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Entrada de dinheiro</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Entradas e saídas estão em colunas separadas</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Saída de dinheiro</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>Ganho líquido %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>Perda líquida %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>Nunca usada</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Nova conta bancária</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>Sem taxa %@</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>Ainda não há contas bancárias, de caixa ou de cartão</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>Nenhuma data do arquivo pôde ser lida com estas escolhas. Confirme que coluna tem a data e como está escrita.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>Sem taxa</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>Sem taxa em %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>Ainda não há regras. Marque “Usar sempre” ao rever uma importação, ou adicione uma aqui.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>Ainda nenhum extrato importado</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>Nenhuma das %ld datas corresponde a esta ordem.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Nada a pagar</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Nada a rever enquanto as datas não puderem ser lidas.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>Ou marque uma conta que já tenha · contas de ativo em Caixa e bancos</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>Saídas %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>Em dívida no cartão</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>Pago ao cartão além do que foi gasto</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taxas</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lendo o arquivo…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>Reconciliar %@</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>Reconciliado até %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>Registrar um pagamento a este cartão →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>Não é possível remover uma moeda que ainda detém (%@).</translation>
    </message>
    <message>
        <source>Review %ld rows</source>
        <translation>Rever %ld linhas</translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>Rever 1 linha</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Guardar regra</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>Definir taxa %@…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>Definir taxas…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>Definir taxa…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>Mostrar as %ld</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>Mostrar as últimas %ld</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>Ignorar esta coluna</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>Gasto desde o último pagamento</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>Extrato importado</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Extratos</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>As escolhas guardadas da sua importação de %@</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>As escolhas guardadas</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Estas escolhas</translation>
    </message>
    <message>
        <source>These choices read 0 of %ld rows</source>
        <translation>Estas escolhas leem 0 de %ld linhas</translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>Podem ser importadas de novo; as linhas já adicionadas são reconhecidas.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>Este arquivo tem mais do que o Kelvo consegue ler de uma vez</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>Este arquivo é demasiado grande</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>Este arquivo parece vazio</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>Este arquivo escreve as datas como %@ (%@). %@ esperam %@, por isso nenhuma data pôde ser lida.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Não é um livro do Excel que o Kelvo consiga ler. Guarde-o como .xlsx ou CSV e tente novamente.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Para trazer o histórico, importe um extrato depois de a adicionar.</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Caixa total</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Escreva o texto a procurar e escolha uma categoria.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Escreva o texto a procurar.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>USAR COMO</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>USADA</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>Desfazer importação</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>Câmbio não realizado · %@</translation>
    </message>
    <message>
        <source>Use %@ · reads %ld rows</source>
        <translation>Usar %@ · lê %ld linhas</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>Já usada com este contato</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>Ver lançamento</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>Ver razão</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>QUANDO A DESCRIÇÃO CONTÉM</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>O que vai pagar ao emissor do cartão</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Sem taxa em %@ para %@, %@ fica de fora do caixa e não pode ser reavaliado.</translation>
    </message>
    <message>
        <source>Your saved choices for %@ read 0 of %ld rows</source>
        <translation>As suas escolhas guardadas para %@ leem 0 de %ld linhas</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>a %@</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>às taxas de %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>lançado</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>ex.: AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>ex.: Mercury Conta corrente</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>último lançamento %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>última importação %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>ainda sem lançamentos</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>ainda sem importações</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>sem taxa</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>não convertido</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>não contado</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>agora vale %@ a %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>nos livros a %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>guardada como regra</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>“%@”: as importações deixam de a usar. Os lançamentos anteriores não mudam.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>Não foi possível alterar a marca</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>Não foi possível alterar o idioma</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>Do cliente · %@</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ a %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ ainda não começou</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ só contém %ld lançamentos anulados. Não contam nos saldos e continuam visíveis, riscados, em Transações (Mostrar anulados).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ só contém 1 lançamento anulado. Não conta nos saldos e continua visível, riscado, em Transações (Mostrar anulados).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ só contém lançamentos anulados. Continuam visíveis, riscados, e não contam nos totais nem nos saldos.</translation>
    </message>
    <message>
        <source>%ld entries match “%@”.</source>
        <translation>%ld lançamentos correspondem a “%@”.</translation>
    </message>
    <message>
        <source>%ld lines</source>
        <translation>%ld linhas</translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld de %ld contas correspondem · %ld ocultas</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld de %ld lançamentos</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld de %ld linhas correspondem a “%@”</translation>
    </message>
    <message>
        <source>%ld voided</source>
        <translation>%ld anulados</translation>
    </message>
    <message>
        <source>%ld voided entries</source>
        <translation>%ld lançamentos anulados</translation>
    </message>
    <message>
        <source>1 entry matches “%@”.</source>
        <translation>1 lançamento corresponde a “%@”.</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 linha</translation>
    </message>
    <message>
        <source>1 voided</source>
        <translation>1 anulado</translation>
    </message>
    <message>
        <source>1 voided entry</source>
        <translation>1 lançamento anulado</translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>Uma pesquisa percorre todas as datas</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>Adicionado por</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>Ajustar contas com débitos e créditos, sem dinheiro</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Todas as contas</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>Conta de ativo · saldo normal devedor</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>Os saldos contam todas as linhas da conta, correspondentes ou não.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>Depósito bancário</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>Levantamento bancário</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>Entre duas das suas contas</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>Livros fechados até %@. Estas linhas não podem mudar. Para corrigir uma, reabra o período em Ajustes › Ano fiscal e fecho, ou lance um ajuste num mês aberto.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>Alterado por</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>Fechado até %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>Fecho · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>Cr</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>Créditos · correspondentes</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>Débitos = créditos</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>Débitos</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>Débitos · correspondentes</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>Diferença %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>Db</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>Db %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>Rascunhado por %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>Os resultados de anos anteriores não estão lançados: o Kelvo calcula-os a partir das receitas e despesas, como o balancete e o balanço patrimonial, e soma-os aqui a esta conta. Nada muda nos seus livros.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Editado</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>Introduzido à mão</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>Os lançamentos desta data ou anteriores não podem ser alterados. Reabra em Ajustes.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>Conta de patrimônio · saldo normal credor</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>Conta de despesa · saldo normal devedor</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>As contas de despesa recomeçam do zero no primeiro dia de cada ano fiscal (%@). Os %@ de anos anteriores fazem parte do patrimônio no balanço patrimonial, não deste saldo.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>Importado · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>Inclui %@ a %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>Conta de receita · saldo normal credor</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>As contas de receita recomeçam do zero no primeiro dia de cada ano fiscal (%@). Os %@ de anos anteriores fazem parte do patrimônio no balanço patrimonial, não deste saldo.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Lançamento de diário</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>Lançamento de diário · move valores entre contas, sem dinheiro</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>Linhas do lançamento</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>Diários</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>Conta de passivo · saldo normal credor</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>As linhas com data neste período aparecem aqui à medida que forem lançadas.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Feito por %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>Corresponde a Lucros e perdas de %@</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>Variação líquida</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Sem lançamentos</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>Ainda sem transações</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>Desequilibrado</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>Nada corresponde</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>Nada foi lançado entre %@ e %@.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>Abrir no razão geral · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>Abrir em Transações</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>Aberto a partir do razão geral · %@, %@. Voltar regressa lá.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>Abertura · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sai</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Reconciliado</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>Registe entradas e saídas de dinheiro, ou um lançamento de diário, com Nova transação (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>Recorrente · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>Venda, pagamento recebido ou depósito</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>Pesquisar descrição, número ou contato</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>Pesquisar descrição, número, contato, conta ou valor</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>A pesquisar em todas as datas</translation>
    </message>
    <message>
        <source>Show %ld more lines</source>
        <translation>Mostrar mais %ld linhas</translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>Mostrar mais 1 linha</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>Mostrar menos linhas</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>Mostrar anulados</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>Despesa, pagamento de fatura ou levantamento</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>Dividido · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>A pesquisa percorreu todas as datas.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>A pesquisa percorreu todas as datas: descrição, número, contato, contrapartida e valor.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>Total de créditos</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>Total de débitos</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transferência</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>Experimente outro período, conta ou pesquisa.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>Desfazer esta alteração de %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecida</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>Os lançamentos anulados ficam nos livros, riscados, e não contam.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>Sim · extrato de %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>todas as linhas</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>detém %@, mostrado em %@ à taxa de cada lançamento</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>de %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>começa do zero em cada ano fiscal</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>Perguntar ao agente</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>Exportar uma cópia…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Ajuda para esta tela</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Ocultar barra lateral</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>Importar e mesclar…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>Importar extrato bancário…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Ajuda do Kelvo</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>Nova transação…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>Novo espaço de trabalho…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>Abrir livros de exemplo novos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>Refazer %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>Busca e comandos…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Mostrar barra lateral</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>Trocar de espaço de trabalho…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>Desfazer %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>O exercício fiscal dos livros está definido para começar no mês %ld, que não existe, por isso as datas para escolher contam o ano a partir de %@.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ a crédito</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ em andamento · %ld de %ld marcados · diferença %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ está reconciliado · %ld marcados · saldo final %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ está reconciliado · sem movimentos · saldo final %@</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ devido</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries against the statement</source>
        <translation>%@ marcou %ld lançamentos de acordo com o extrato</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries that match %@</source>
        <translation>%@ marcou %ld lançamentos que correspondem a %@</translation>
    </message>
    <message>
        <source>%ld entries in the books</source>
        <translation>%ld lançamentos nos livros</translation>
    </message>
    <message>
        <source>%ld left</source>
        <translation>faltam %ld</translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld de %ld lançamentos estão neste extrato.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld de %ld marcados</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry</source>
        <translation>%ld linhas do extrato não têm lançamento</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>%ld linhas do extrato não têm lançamento (%@). Estão no resumo, prontas para adicionar.</translation>
    </message>
    <message>
        <source>%ld statements</source>
        <translation>%ld extratos</translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld marcados</translation>
    </message>
    <message>
        <source>1 entry in the books</source>
        <translation>1 lançamento nos livros</translation>
    </message>
    <message>
        <source>1 left</source>
        <translation>falta 1</translation>
    </message>
    <message>
        <source>1 statement</source>
        <translation>1 extrato</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 linha do extrato (%@ · %@ · %@) parece %@ de %@. O resumo oferece marcá-la.</translation>
    </message>
    <message>
        <source>1 statement line has no entry</source>
        <translation>1 linha do extrato não tem lançamento</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 linha do extrato não tem lançamento. Está no resumo, pronta para adicionar.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 linha do extrato parece %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>Uma diferença zero sem nada marcado pode significar que a marcação ainda não começou. Marque o que está no extrato ou confirme que ele está vazio.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Contas que poderiam ser reconciliadas</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Adicione-a e ela volta com data de %@, marcada.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>Adicionar transação em falta…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>Adicionar o que falta…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>Adicionar esta linha…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Adicionado por você</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Valor devido</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>Como está no extrato; um sinal de menos se estiver a descoberto.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>Ainda não é possível concluir</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Cobrança</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Cobranças</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>Cobranças marcadas · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>Fechar os livros até %@…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>Saldo final do extrato</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>Copie duas informações do extrato de %@ e depois marque cada lançamento que aparece nele.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>Não foi possível descartar</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>Não foi possível reabrir</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>Não foi possível começar</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>Não foi possível atualizar</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Abrange %@ – %@</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>Descartar esta reconciliação?</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>Descartar…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>Tudo está marcado</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>Tudo corresponde ao extrato.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>Concluir reconciliação</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>Será possível concluir quando a diferença for %@. Faltam %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Concluída em %@. Estas marcações estão bloqueadas; para alterar uma, reabra %@ abaixo.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>Primeiro extrato · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>De %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>De extratos anteriores</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>Histórico · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>Se ambos estiverem no seu extrato, marque-os.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Se estiver no seu extrato, marque-o.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Se o extrato mostrar juros, uma tarifa ou uma cobrança que você não registrou, adicione-a. Confira também o saldo do extrato para ver se há erros de digitação.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>Em andamento · %ld de %ld marcados</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>As marcações são apagadas. Os seus lançamentos não mudam.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>As marcações podem ser alteradas de novo. Conclua-a outra vez quando estiverem certas.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>Corresponde à diferença</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>Entradas marcadas · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>Saídas marcadas · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>O meu extrato não mostra movimentos neste período e termina em %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>Ainda não há contas para reconciliar</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>Não marcados</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Nada aqui</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>Nada na lista soma %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>Nada está marcado, então uma diferença zero ainda não prova nada.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>Nada neste extrato vai nesse sentido.</translation>
    </message>
    <message>
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>Nada marcado: %ld lançamentos têm data no período, mas nenhum está marcado como no extrato.</translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>Nada para marcar neste extrato</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>Uma cobrança corresponde à diferença</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>Um lançamento corresponde à diferença</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>Abrir Bancos</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>Ou envie o extrato para o seu app de IA: ele marca para você conferir.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>Devido no início</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>Devido no início · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>Devido segundo o extrato</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pagamentos</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>Pagamentos marcados · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>Preparado por %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>Preparado por %@ a partir de %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>Preparado por %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>Pronto. Concluir bloqueia estas %ld marcações.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>Pronto. Concluir bloqueia esta marcação.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>Pronto. Concluir registra um extrato vazio; nada está marcado.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>Reconciliar %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>Reconciliado até %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>Reconciliado até %@ · %@ está pendente</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>A reconciliação compara uma conta bancária, de caixa ou de cartão com o seu extrato. Marque uma conta como tal ou adicione uma nova.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Reabrir</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>Reabrir esta reconciliação?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Mesmo valor, outra data. Se for o mesmo, marque-o.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Guardar para depois</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>Guardada nos seus livros; continue de onde parou.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>A pesquisa procura na descrição, no número e no valor.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Mostrar resumo</translation>
    </message>
    <message>
        <source>Split · %ld accounts</source>
        <translation>Dividido · %ld contas</translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>Começar a marcar</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>Início · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>Início · saldo de abertura</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Parte de %@, o saldo em %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Parte de %@, o saldo final do seu extrato de %@.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Parte de %@.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extrato</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>Extrato %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>Extrato %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Saldo do extrato</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>Fim do extrato</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>Extrato · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>Os livros estão fechados até %@.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>Os livros ainda não estão fechados.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>A diferença é zero. Confira as marcações e depois conclua: concluir é com você.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>O extrato e os livros não mostram movimentos.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>O extrato está %@ acima do que você marcou.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>O extrato está %@ abaixo do que você marcou.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>O extrato mostra %@ a menos devido do que você marcou.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>O extrato mostra %@ a mais devido do que você marcou.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>Não há lançamentos em %@ até %@. Se o extrato mostrar juros ou uma tarifa, adicione-os.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>Este extrato</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>Marcar %@</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>Marcar ambos</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Marcá-lo</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>Marque ou adicione o que ainda falta; concluir é com você.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Marcados</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>Saldo marcado</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>Marcado, devido</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>Transferência de %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>Transferência para %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>Dois lançamentos somam a diferença</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>Digite o saldo final para começar</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>Desfazer esta reconciliação para corrigir as marcações</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>O que o cartão diz que você deve. Se mostrar saldo a crédito, digite um sinal de menos.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>O que o cartão diz que você deve; um sinal de menos se estiver a crédito.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Sem nada para marcar, Concluir precisa da sua confirmação de que o extrato também está vazio.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>Vale %@ à taxa de hoje (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Você confirmou que o extrato não mostra movimentos; os lançamentos do período ficam sem marcar.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>saldo final</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>termina em %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>concluída em %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>sem movimentos</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>preparada por %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>Pesquisar descrição, número ou valor</translation>
    </message>
</context>
</TS>
